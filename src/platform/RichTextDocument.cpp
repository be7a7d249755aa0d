/*
 * Converts between the program's RichText model and a Qt QTextDocument in both directions.
 * FillDocument walks paragraphs and their items, turning each run into a character format and each
 * picture into an image format whose decoded image becomes a document resource. ReadDocument walks
 * blocks and fragments back into paragraphs, runs and pictures, merging neighbouring runs of equal
 * formatting. Custom format properties carry what Qt has no field for: the link Id, and a
 * picture's format name and encoded bytes, so a picture reads back in its stored encoding. The
 * font and colour tables travel as dynamic properties of the document.
 */
#include "platform/RichTextDocument.h"

#include "platform/QtColour.h"

#include "platform/PictureData.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace pagestead {

namespace {

// Every character property is set explicitly, so a run never inherits from the block's format.
// Only the sign of Offset survives: 5 and 10 both become superscript. The link property is set
// only for a non-zero Id, so reading an unlinked run gives 0.
QTextCharFormat CharFormat(const RichRun& run)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QString::fromStdString(run.FontName)});
    format.setFontPointSize(run.FontSize);
    format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.Italic);
    format.setFontUnderline(run.Underline);
    format.setForeground(ToQColor(run.Color));
    if (run.Offset > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (run.Offset < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (run.LinkId != 0)
        format.setProperty(LINK_ID_PROPERTY, static_cast<int>(run.LinkId));
    return format;
}

QTextBlockFormat BlockFormat(RichParagraph::Align align)
{
    QTextBlockFormat format;
    switch (align) {
    case RichParagraph::Align::Left: format.setAlignment(Qt::AlignLeft); break;
    case RichParagraph::Align::Center: format.setAlignment(Qt::AlignHCenter); break;
    case RichParagraph::Align::Right: format.setAlignment(Qt::AlignRight); break;
    case RichParagraph::Align::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    return format;
}

// Checked in this order so a combined alignment maps to one value; anything without these bits,
// AlignLeft included, reads as Left.
RichParagraph::Align ModelAlign(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignJustify)
        return RichParagraph::Align::Justify;
    if (alignment & Qt::AlignHCenter)
        return RichParagraph::Align::Center;
    if (alignment & Qt::AlignRight)
        return RichParagraph::Align::Right;
    return RichParagraph::Align::Left;
}

// Each picture gets a resource name built from its number, so pictures in one document do not
// share a resource. A Width or Height of 0 or less falls back to the decoded image's size, which
// is 0 when decoding failed and the QImage is null. The encoded bytes are kept on the format so
// ModelPicture can return them unchanged.
QTextImageFormat ImageFormat(QTextDocument& document, const RichPicture& picture, int number)
{
    const QByteArrayView data(reinterpret_cast<const char*>(picture.Data.data()),
                              static_cast<qsizetype>(picture.Data.size()));
    const QString name = QStringLiteral("pagestead-picture:%1").arg(number);
    const QImage image = DecodePicture(data, picture.Format);
    if (!image.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);

    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.Width > 0 ? picture.Width : image.width());
    format.setHeight(picture.Height > 0 ? picture.Height : image.height());
    format.setProperty(PICTURE_FORMAT_PROPERTY, QString::fromStdString(picture.Format));
    format.setProperty(PICTURE_DATA_PROPERTY, data.toByteArray());
    return format;
}

// Each property the format does not set falls back to the document's default font. Weight DemiBold
// or heavier counts as bold, and a missing foreground brush gives colour 0.
RichRun ModelRun(const QTextCharFormat& format, const QFont& defaultFont)
{
    RichRun run;
    const QStringList families = format.fontFamilies().toStringList();
    run.FontName = (families.isEmpty() ? defaultFont.family() : families.first()).toStdString();
    run.FontSize = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont.pointSizeF();
    run.Bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                           : defaultFont.weight() >= QFont::DemiBold;
    run.Italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    run.Underline =
        format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)
            ? format.fontUnderline()
            : defaultFont.underline();
    run.Color = format.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(format.foreground().color()) : 0;
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript: run.Offset = 10; break;
    case QTextCharFormat::AlignSubScript: run.Offset = -10; break;
    default: run.Offset = 0; break;
    }
    // intProperty gives 0 when the property is absent, which is the model's "no link".
    run.LinkId = static_cast<std::int16_t>(format.intProperty(LINK_ID_PROPERTY));
    return run;
}

// Sizes are rounded to the nearest pixel; std::lround takes 12.5 to 13.
RichPicture ModelPicture(const QTextDocument& document, const QTextImageFormat& format)
{
    RichPicture picture;
    picture.Width = static_cast<int>(std::lround(format.width()));
    picture.Height = static_cast<int>(std::lround(format.height()));
    if (format.hasProperty(PICTURE_DATA_PROPERTY)) {
        picture.Format = format.stringProperty(PICTURE_FORMAT_PROPERTY).toStdString();
        const QByteArray data = format.property(PICTURE_DATA_PROPERTY).toByteArray();
        picture.Data.assign(data.begin(), data.end());
    } else {
        // An image inserted without the stored-form properties: its resource is re-encoded as PNG,
        // and a missing size is taken from the image.
        const QImage image = DocumentImage(document, format.name());
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        picture.Format = "png";
        picture.Data.assign(data.begin(), data.end());
        if (picture.Width <= 0)
            picture.Width = image.width();
        if (picture.Height <= 0)
            picture.Height = image.height();
    }
    return picture;
}

// A run with its text left out: two runs of the same formatting compare equal.
RichRun Formatting(RichRun run)
{
    run.Text.clear();
    return run;
}

// Merges only with a last item that is a run; a picture between two equal runs keeps them apart.
void AppendRun(RichParagraph& paragraph, RichRun run)
{
    if (!paragraph.Items.empty()) {
        auto* last = std::get_if<RichRun>(&paragraph.Items.back());
        if (last && Formatting(*last) == Formatting(run)) {
            last->Text += run.Text;
            return;
        }
    }
    paragraph.Items.emplace_back(std::move(run));
}

}  // namespace

void FillDocument(QTextDocument& document, const RichText& text)
{
    document.clear();
    QStringList fonts;
    for (const std::string& font : text.Fonts)
        fonts.push_back(QString::fromStdString(font));
    QVariantList colors;
    for (const std::int32_t color : text.Colors)
        colors.push_back(color);
    document.setProperty(FONT_TABLE_PROPERTY, fonts);
    document.setProperty(COLOR_TABLE_PROPERTY, colors);
    QTextCursor cursor(&document);
    // Starts from a default run's format, so an empty first paragraph gets that format.
    QTextCharFormat current = CharFormat(RichRun{});
    int pictures = 0;
    bool first = true;
    for (const RichParagraph& paragraph : text.Paragraphs) {
        // The block's character format comes from the paragraph's first run; otherwise `current`
        // still holds the last run inserted, which is how an empty paragraph takes the formatting
        // before it.
        const auto* firstRun = paragraph.Items.empty() ? nullptr : std::get_if<RichRun>(&paragraph.Items.front());
        if (firstRun)
            current = CharFormat(*firstRun);
        // The cleared document already holds one block, so the first paragraph reuses it;
        // inserting instead would leave a leading empty block.
        if (first) {
            cursor.setBlockFormat(BlockFormat(paragraph.Alignment));
            cursor.setBlockCharFormat(current);
            first = false;
        } else {
            cursor.insertBlock(BlockFormat(paragraph.Alignment), current);
        }
        for (const RichInline& item : paragraph.Items) {
            if (const auto* run = std::get_if<RichRun>(&item)) {
                current = CharFormat(*run);
                cursor.insertText(QString::fromStdString(run->Text), current);
            } else {
                // Pictures are numbered from 1, once per picture across the whole document.
                cursor.insertImage(ImageFormat(document, std::get<RichPicture>(item), ++pictures));
            }
        }
    }
}

RichText ReadDocument(const QTextDocument& document)
{
    RichText text;
    for (const QString& font : document.property(FONT_TABLE_PROPERTY).toStringList())
        text.Fonts.push_back(font.toStdString());
    for (const QVariant& color : document.property(COLOR_TABLE_PROPERTY).toList())
        text.Colors.push_back(color.toInt());
    const QFont defaultFont = document.defaultFont();
    // Each block starts one paragraph; line separators inside it may start more.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const RichParagraph::Align align = ModelAlign(block.blockFormat().alignment());
        text.Paragraphs.push_back({align, {}});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                const RichPicture picture = ModelPicture(document, format.toImageFormat());
                // An image fragment's length is its count of object replacement characters sharing
                // one format, so each character becomes its own copy of the picture.
                for (qsizetype i = 0; i < fragment.length(); ++i)
                    text.Paragraphs.back().Items.emplace_back(picture);
                continue;
            }
            const RichRun run = ModelRun(format, defaultFont);
            const QStringList lines = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    text.Paragraphs.push_back({align, {}});
                if (lines[i].isEmpty())
                    continue;
                RichRun part = run;
                part.Text = lines[i].toStdString();
                AppendRun(text.Paragraphs.back(), std::move(part));
            }
        }
    }
    // A cleared document reads as one paragraph equal to a default one; it is dropped so that an
    // empty text reads back with no paragraphs.
    if (text.Paragraphs.size() == 1 && text.Paragraphs.front() == RichParagraph{})
        text.Paragraphs.clear();
    return text;
}

}  // namespace pagestead
