/*
 * Tests that FillDocument turns a RichText into a QTextDocument and ReadDocument turns it back
 * into an equal RichText. The round trip runs over a set of model texts, and over stored texts
 * from the demo project and the models written with WriteRichText and read with ReadRichText,
 * where the stored string must come back byte for byte. Other tests check the Qt formats and image
 * resources FillDocument sets. The last test reads a document built with a QTextCursor, as an
 * editing user would build it. PrintTo makes gtest failures readable.
 */
#include "platform/RichTextDocument.h"

#include "objects/richtext/RichTextReader.h"
#include "objects/richtext/RichTextWriter.h"
#include "util/HtmlHelpers.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pagestead {

// Failures print a text as its paragraphs: alignment, runs with their formatting, pictures.
void PrintTo(const RichText& text, std::ostream* os)
{
    // gtest finds this overload by argument-dependent lookup because it sits in RichText's
    // namespace, so a failed EXPECT_EQ prints both texts this way instead of as raw bytes.
    for (const RichParagraph& paragraph : text.Paragraphs) {
        *os << "{align " << static_cast<int>(paragraph.Alignment);
        for (const RichInline& item : paragraph.Items) {
            // RichInline is a variant holding either a RichRun or a RichPicture. Runs print their
            // text and every formatting field, so a difference in any one of them shows in the
            // failure output.
            if (const auto* run = std::get_if<RichRun>(&item)) {
                *os << " \"" << run->Text << "\"[" << run->FontName << " " << run->FontSize << " "
                    << ColorToHTML(run->Color) << (run->Bold ? " b" : "") << (run->Italic ? " i" : "")
                    << (run->Underline ? " u" : "") << " offset " << run->Offset << " link " << run->LinkId << "]";
            } else {
                // Any item that is not a run is taken as a picture. Pictures print only their
                // format, size and byte count, never their bytes.
                const auto& picture = std::get<RichPicture>(item);
                *os << " <" << picture.Format << " " << picture.Width << "x" << picture.Height << ", "
                    << picture.Data.size() << " bytes>";
            }
        }
        *os << "} ";
    }
    *os << "fonts " << text.Fonts.size() << " colours " << text.Colors.size();
}

namespace {

using Align = RichParagraph::Align;

// Colours are held with red in the low byte. The test below expects this value to appear in Qt as
// QColor(255, 0, 0).
constexpr std::int32_t RED = 0x0000FF;
constexpr std::int32_t BROWN = 0x1A2A3B;

// Encodes a real PNG in memory, so Qt can decode it as an image resource. The pixel size given
// here differs on purpose from the Width and Height a RichPicture shows it at.
std::vector<std::uint8_t> PngData(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // QImage::save writes the encoded PNG into bytes through the QBuffer.
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

RichRun Plain(std::string text)
{
    return RichRun{.Text = std::move(text)};
}

RichParagraph Paragraph(std::vector<RichInline> items, Align alignment = Align::Left)
{
    return RichParagraph{.Alignment = alignment, .Items = std::move(items)};
}

// By default a text carries a one-font, one-colour table. EXPECT_EQ compares whole RichText
// values, so ReadDocument must rebuild these tables as well as the paragraphs.
RichText Text(std::vector<RichParagraph> paragraphs, std::vector<std::string> fonts = {"Arial"},
              std::vector<std::int32_t> colours = {0})
{
    return RichText{.Paragraphs = std::move(paragraphs), .Fonts = std::move(fonts), .Colors = std::move(colours)};
}

struct Case {
    std::string name;
    RichText text;
};

// Each case exercises one feature of the model. The round-trip tests use them both directly and in
// their stored string form.
std::vector<Case> Models()
{
    // 8×6 pixels displayed at 40×30. After the round trip both the data and the display size must
    // be unchanged.
    const RichPicture png{.Format = "png", .Data = PngData(8, 6), .Width = 40, .Height = 30};
    // These four bytes are no decodable image. The round trip must still return them with their
    // format and size.
    const RichPicture wmf{.Format = "wmf", .Data = {1, 2, 3, 4}, .Width = 20, .Height = 10};
    // The fonts case lists its tables in an order other than first use, with unused entries. The
    // links case keeps one link id across runs of different formatting and across paragraphs. The
    // empty cases check that empty and wholly empty texts keep their exact paragraph count.
    return {
        {"styles", Text({Paragraph({Plain("plain "), RichRun{.Text = "bold ", .Bold = true},
                                    RichRun{.Text = "both ", .Bold = true, .Italic = true},
                                    RichRun{.Text = "under", .Underline = true}, Plain(" x"),
                                    RichRun{.Text = "2", .Offset = 10}, RichRun{.Text = "n", .Offset = -10}})})},
        {"fonts, sizes and colours",
         Text({Paragraph({RichRun{.Text = "Title", .FontName = "Times New Roman", .FontSize = 14, .Color = RED},
                          RichRun{.Text = " small", .FontSize = 8.5, .Color = BROWN},
                          RichRun{.Text = " mono", .FontName = "Courier New", .FontSize = 10}})},
              {"Arial", "Georgia", "Times New Roman", "Courier New"}, {BROWN, RED, 0})},
        {"links",
         Text({Paragraph({Plain("see "), RichRun{.Text = "here", .LinkId = 1}, RichRun{.Text = "there", .LinkId = 2},
                          RichRun{.Text = " bold", .Bold = true, .LinkId = 2}, Plain(".")}),
               Paragraph({RichRun{.Text = "next paragraph", .LinkId = 2}})})},
        {"alignments", Text({Paragraph({Plain("centred")}, Align::Center), Paragraph({Plain("right")}, Align::Right),
                             Paragraph({Plain("justified")}, Align::Justify), Paragraph({}, Align::Center),
                             Paragraph({Plain("left")})})},
        {"pictures",
         Text({Paragraph({Plain("a "), png, Plain(" b")}),
               Paragraph({png, RichRun{.Text = "linked", .LinkId = 3}, wmf, RichRun{.Text = "linked", .LinkId = 3}}),
               Paragraph({wmf})})},
        {"special characters",
         Text({Paragraph({Plain("{braces} \\ tab\there caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9 \xF0\x9F\x98\x80")})})},
        {"empty paragraphs", Text({Paragraph({}), Paragraph({Plain("middle")}), Paragraph({}), Paragraph({})})},
        {"one centred empty paragraph", Text({Paragraph({}, Align::Center)})},
        {"nothing", Text({}, {}, {})},
    };
}

TEST(RichTextDocument, FillingThenReadingGivesTheTextBack)
{
    for (const Case& c : Models()) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh document, so nothing from an earlier case can leak into the
        // read-back text.
        QTextDocument document;
        FillDocument(document, c.text);
        EXPECT_EQ(ReadDocument(document), c.text);
    }
}

// Walks the parsed JSON depth first and collects every string under a "Text" key that contains the
// stored rich-text marker "\plain ". Other "Text" strings fall through to the recursive call,
// which ignores scalars.
void CollectStoredTexts(const nlohmann::json& json, std::vector<std::string>& texts)
{
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (key == "Text" && value.is_string() && value.get<std::string>().find("\\plain ") != std::string::npos)
                texts.push_back(value.get<std::string>());
            else
                CollectStoredTexts(value, texts);
        }
    } else if (json.is_array()) {
        for (const auto& value : json)
            CollectStoredTexts(value, texts);
    }
}

// What the text panel does with a text: read it into its editor and store it back.
TEST(RichTextDocument, AStoredTextPutThroughADocumentIsStoredTheSame)
{
    // PAGESTEAD_SOURCE_DIR is supplied by the build and points at the source tree holding the
    // examples folder.
    std::ifstream in(std::string(PAGESTEAD_SOURCE_DIR) + "/examples/demo.json");
    ASSERT_TRUE(in) << "examples/demo.json";
    std::vector<std::string> texts;
    CollectStoredTexts(nlohmann::json::parse(in), texts);
    // Guards against the demo file losing its texts, which would let the loop below pass without
    // checking anything.
    ASSERT_FALSE(texts.empty());
    for (const Case& c : Models())
        texts.push_back(WriteRichText(c.text));
    for (const std::string& stored : texts) {
        QTextDocument document;
        FillDocument(document, ReadRichText(stored));
        // Compares stored strings exactly. Reading a text into an editor and saving it unchanged
        // must not alter the project file by a single byte.
        EXPECT_EQ(WriteRichText(ReadDocument(document)), stored);
    }
}

TEST(RichTextDocument, TheDocumentShowsTheFormattingAndPicturesOfTheText)
{
    const RichText text = Text({Paragraph(
        {RichRun{.Text = "bold", .FontName = "Georgia", .FontSize = 12, .Bold = true, .Color = RED, .LinkId = 4},
         RichPicture{.Format = "png", .Data = PngData(8, 6), .Width = 40, .Height = 30},
         RichPicture{.Format = "wmf", .Data = {1, 2}, .Width = 20, .Height = 10}},
        Align::Right)});
    QTextDocument document;
    FillDocument(document, text);
    const QTextBlock block = document.begin();
    EXPECT_EQ(static_cast<int>(block.blockFormat().alignment()), static_cast<int>(Qt::AlignRight));
    // The block's fragments come in order: the formatted run, then each picture as a fragment of
    // its own.
    QTextBlock::iterator it = block.begin();
    const QTextCharFormat run = it.fragment().charFormat();
    // Qt 6 keeps the font families as a list in a QVariant, joined here to compare it with one
    // name.
    EXPECT_EQ(run.fontFamilies().toStringList().join(QLatin1Char(',')).toStdString(), "Georgia");
    EXPECT_EQ(run.fontPointSize(), 12);
    EXPECT_EQ(run.fontWeight(), QFont::Bold);
    EXPECT_EQ(run.foreground().color(), QColor(255, 0, 0));
    // The link id has no Qt equivalent and is kept as a custom integer property on the character
    // format.
    EXPECT_EQ(run.intProperty(LINK_ID_PROPERTY), 4);

    const QTextImageFormat png = (++it).fragment().charFormat().toImageFormat();
    EXPECT_EQ(png.width(), 40);
    EXPECT_EQ(png.height(), 30);
    // The image format's name is the key of a document resource holding the decoded PNG at its
    // pixel size (8×6), while the format itself carries the display size (40×30).
    EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl(png.name())).value<QImage>().size(), QSize(8, 6));
    const QTextImageFormat wmf = (++it).fragment().charFormat().toImageFormat();
    EXPECT_EQ(wmf.width(), 20);
    // Undecodable picture data gets a display size but no image resource.
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(wmf.name())).isValid());
}

// Documents the user edited hold what FillDocument never makes.
TEST(RichTextDocument, ReadingAnEditedDocument)
{
    QTextDocument document;
    // Runs given no font of their own report the document's default font, which is why the
    // expected runs below carry Times New Roman at 12.
    document.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("one "), bold);
    // The tooltip makes a second fragment with a different format. The expected single run "one
    // two" shows that ReadDocument merges neighbouring fragments that differ only in properties
    // the text does not keep.
    QTextCharFormat boldWithTip = bold;
    boldWithTip.setToolTip(QStringLiteral("a property the text does not keep"));
    cursor.insertText(QStringLiteral("two"), boldWithTip);
    // The line separator U+2028 splits the text into two paragraphs, and the second keeps the
    // centred alignment of the block it sits in.
    cursor.insertText(QStringLiteral("\u2028three"), QTextCharFormat());
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("typed.png")), image);
    // No width or height is set on the image, so the read picture takes its size from the image's
    // 5×4 pixels and its data is encoded as PNG.
    cursor.insertImage(QStringLiteral("typed.png"));

    const RichText text = ReadDocument(document);
    ASSERT_EQ(text.Paragraphs.size(), 2u);
    EXPECT_EQ(text.Paragraphs[0],
              Paragraph({RichRun{.Text = "one two", .FontName = "Times New Roman", .FontSize = 12, .Bold = true}},
                        Align::Center));
    ASSERT_EQ(text.Paragraphs[1].Items.size(), 2u);
    EXPECT_EQ(text.Paragraphs[1].Alignment, Align::Center);
    EXPECT_EQ(std::get<RichRun>(text.Paragraphs[1].Items[0]),
              (RichRun{.Text = "three", .FontName = "Times New Roman", .FontSize = 12}));
    const auto& picture = std::get<RichPicture>(text.Paragraphs[1].Items[1]);
    EXPECT_EQ(picture.Format, "png");
    EXPECT_EQ(QImage::fromData(picture.Data.data(), static_cast<int>(picture.Data.size()), "PNG").size(), QSize(5, 4));
    EXPECT_EQ(std::pair(picture.Width, picture.Height), std::pair(5, 4));

    // A new QTextDocument reads as no paragraphs at all, whereas the one-centred-empty-paragraph
    // model reads back as one paragraph.
    EXPECT_TRUE(ReadDocument(QTextDocument()).Paragraphs.empty());
}

}  // namespace
}  // namespace pagestead
