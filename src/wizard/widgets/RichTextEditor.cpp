/*
 * Edits the project's rich text in a QTextEdit and converts it to and from the stored form.
 * SetStoredText reads it with ReadRichText and FillDocument, StoredText writes it back with
 * ReadDocument and WriteRichText, and copy and paste carry the same form under a private MIME
 * type. Selection queries and commands go through ForEachFormat and MergeFormat, each query giving
 * its own value for a mixed selection. Links are an id in a character property shown by a dashed
 * underline that ShowLinkUnderlines applies again after each load and paste. Pictures become
 * numbered image resources that keep their PNG data in the format.
 */
#include "wizard/widgets/RichTextEditor.h"

#include "objects/richtext/RichTextReader.h"
#include "objects/richtext/RichTextWriter.h"
#include "platform/PictureData.h"
#include "platform/PlatformFonts.h"
#include "platform/QtColour.h"
#include "platform/RichTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

#include <cmath>
#include <memory>
#include <optional>

namespace pagestead {

namespace {

// InsertText takes a text starting with this as the path of a picture file to insert.
const QString PICTURE_PREFIX = QStringLiteral("ATXPIC:");
// The stored form of copied text on the clipboard.
const QString STORED_MIME_TYPE = QStringLiteral("application/x-pagestead-richtext");

// Linked text is shown with a dashed underline, which the document bridge does not read as
// the text's own underline.
constexpr auto LINK_UNDERLINE = QTextCharFormat::DashUnderline;

QString Family(const QTextCharFormat& format)
{
    // The first family only; a format with no family gives "".
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

int Offset(const QTextCharFormat& format)
{
    switch (format.verticalAlignment()) {
    // SelOffset compares these values; SetSelOffset uses only their sign.
    case QTextCharFormat::AlignSuperScript: return 10;
    case QTextCharFormat::AlignSubScript: return -10;
    default: return 0;
    }
}

}  // namespace

RichTextEditor::RichTextEditor(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("atxText"));
    setAccessibleName(QStringLiteral("Text"));
    viewport()->setAccessibleName(accessibleName());
    setAcceptRichText(false);
    // Tab is not a focus key here, so keyPressEvent receives it and types a blank.
    setTabChangesFocus(false);
    document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // Laid out as a build measures it, whatever the screen's resolution.
    document()->documentLayout()->setPaintDevice(MeasuringDevice());
    // Set only outside SetStoredText, so loading a text does not count as a change.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_loading)
            m_changed = true;
    });
    connect(this, &QTextEdit::textChanged, this, &RichTextEditor::StateChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::StateChanged);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextEditor::StateChanged);
    connect(document(), &QTextDocument::undoAvailable, this, &RichTextEditor::StateChanged);
}

void RichTextEditor::SetLineWidth(int pixels)
{
    if (pixels <= 0) {
        setLineWrapMode(WidgetWidth);
        return;
    }
    setLineWrapMode(FixedPixelWidth);
    // The wrap width includes the document margin on both sides, so the text itself gets the given
    // width: 400 pixels with a margin of 4 gives 408.
    setLineWrapColumnOrWidth(pixels + 2 * static_cast<int>(std::ceil(document()->documentMargin())));
}

void RichTextEditor::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (lineWrapMode() != FixedPixelWidth)
        return;
    const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
    // The dotted guide marks the text's right edge in viewport coordinates: 408 - 4 = 404, less
    // the horizontal scroll.
    const int x = lineWrapColumnOrWidth() - margin - horizontalScrollBar()->value();
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    painter.drawLine(x, 0, x, viewport()->height());
}

void RichTextEditor::SetStoredText(const std::string& stored)
{
    m_loading = true;
    document()->clear();
    // An empty stored text leaves the document cleared.
    if (!stored.empty())
        FillDocument(*document(), ReadRichText(stored));
    ShowLinkUnderlines();
    // Cleared after ShowLinkUnderlines, so neither the load nor its underlining can be undone.
    document()->clearUndoRedoStacks();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    if (cursor.charFormat().isValid() && !document()->isEmpty()) {
        // Typing at the start takes the format of the first character.
        QTextCursor first(cursor);
        first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.setCharFormat(first.charFormat());
    }
    setTextCursor(cursor);
    m_loading = false;
    // Reset after the load so the loaded text starts unchanged.
    m_changed = false;
    emit StateChanged();
}

std::string RichTextEditor::StoredText() const
{
    return WriteRichText(ReadDocument(*document()));
}

QString RichTextEditor::PlainText() const
{
    return toPlainText();
}

template <class Visit>
void RichTextEditor::ForEachFormat(Visit visit) const
{
    // Without a selection only the typing format at the caret is visited. With one, each fragment
    // overlapping [start, end) is visited in order, and the walk stops when visit returns false.
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        visit(currentCharFormat());
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments wholly before or after the selection are skipped: the first block's
            // earlier ones and the last block's later ones.
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            if (!visit(fragment.charFormat()))
                return;
        }
    }
}

void RichTextEditor::MergeFormat(const QTextCharFormat& format)
{
    // The selection in one undo step, or the typing format at the caret.
    mergeCurrentCharFormat(format);
    emit StateChanged();
}

QString RichTextEditor::SelFontName() const
{
    std::optional<QString> name;
    bool mixed = false;
    ForEachFormat([&](const QTextCharFormat& format) {
        const QString family = Family(format);
        // Compared without regard to case: "Arial" and "arial" are not mixed, and the last one
        // seen is returned.
        if (name && name->compare(family, Qt::CaseInsensitive) != 0)
            mixed = true;
        name = family;
        return !mixed;
    });
    return mixed || !name ? QString() : *name;
}

void RichTextEditor::SetSelFontName(const QString& name)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{name});
    MergeFormat(format);
}

double RichTextEditor::SelFontSize() const
{
    std::optional<double> size;
    bool mixed = false;
    ForEachFormat([&](const QTextCharFormat& format) {
        // A character without its own size has the document's default font size.
        const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                             : document()->defaultFont().pointSizeF();
        if (size && *size != points)
            mixed = true;
        size = points;
        return !mixed;
    });
    return mixed || !size ? 0 : *size;
}

bool RichTextEditor::SetSelFontSize(double points)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too; a refused
    // size changes nothing and returns false.
    if (!(points >= MIN_FONT_SIZE && points <= MAX_FONT_SIZE))
        return false;
    QTextCharFormat format;
    format.setFontPointSize(points);
    MergeFormat(format);
    return true;
}

bool RichTextEditor::SelBold() const
{
    bool all = true;
    // DemiBold and heavier count as bold. The assignment's value stops the walk at the first
    // format that is not bold, leaving all false.
    ForEachFormat([&](const QTextCharFormat& format) { return all = format.fontWeight() >= QFont::DemiBold; });
    return all;
}

void RichTextEditor::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    MergeFormat(format);
}

bool RichTextEditor::SelItalic() const
{
    bool all = true;
    // Same walk as SelBold: true only when every visited format is italic.
    ForEachFormat([&](const QTextCharFormat& format) { return all = format.fontItalic(); });
    return all;
}

void RichTextEditor::SetSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    MergeFormat(format);
}

bool RichTextEditor::SelUnderline() const
{
    bool all = true;
    ForEachFormat([&](const QTextCharFormat& format) { return all = format.fontUnderline(); });
    return all;
}

void RichTextEditor::SetSelUnderline(bool underline)
{
    // Text that carries a link keeps the link underline when its own underline goes.
    QTextCursor cursor = textCursor();
    // Each character's result depends on its own link. Removing the underline gives linked text
    // the dashed link underline and other text none; adding gives a single underline.
    const auto apply = [underline](QTextCharFormat format) {
        format.setUnderlineStyle(underline                                   ? QTextCharFormat::SingleUnderline
                                 : format.intProperty(LINK_ID_PROPERTY) != 0 ? LINK_UNDERLINE
                                                                             : QTextCharFormat::NoUnderline);
        return format;
    };
    // At the caret only the typing format changes, so the next typed text follows it.
    if (!cursor.hasSelection()) {
        setCurrentCharFormat(apply(currentCharFormat()));
        emit StateChanged();
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // One character at a time inside one edit block, which undo takes back as a single step.
    cursor.beginEditBlock();
    for (int position = start; position < end; ++position) {
        QTextCursor one(document());
        one.setPosition(position);
        one.setPosition(position + 1, QTextCursor::KeepAnchor);
        one.setCharFormat(apply(one.charFormat()));
    }
    cursor.endEditBlock();
    emit StateChanged();
}

std::int32_t RichTextEditor::SelColor() const
{
    std::optional<std::int32_t> colour;
    bool mixed = false;
    ForEachFormat([&](const QTextCharFormat& format) {
        // A format without a foreground brush counts as colour 0.
        const std::int32_t value =
            format.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(format.foreground().color()) : 0;
        if (colour && *colour != value)
            mixed = true;
        colour = value;
        return !mixed;
    });
    // Mixed colours, or no format visited, give -1.
    return mixed || !colour ? -1 : *colour;
}

void RichTextEditor::SetSelColor(std::int32_t colour)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(colour));
    MergeFormat(format);
}

int RichTextEditor::SelOffset() const
{
    std::optional<int> offset;
    bool mixed = false;
    ForEachFormat([&](const QTextCharFormat& format) {
        if (offset && *offset != Offset(format))
            mixed = true;
        offset = Offset(format);
        return !mixed;
    });
    // Mixed offsets give MIXED_OFFSET; nothing visited gives 0.
    return mixed ? MIXED_OFFSET : offset.value_or(0);
}

void RichTextEditor::SetSelOffset(int offset)
{
    QTextCharFormat format;
    // Only the sign counts: any positive offset gives superscript, any negative one subscript, and
    // 0 normal.
    format.setVerticalAlignment(offset > 0   ? QTextCharFormat::AlignSuperScript
                                : offset < 0 ? QTextCharFormat::AlignSubScript
                                             : QTextCharFormat::AlignNormal);
    MergeFormat(format);
}

Qt::Alignment RichTextEditor::SelAlignment() const
{
    const Qt::Alignment alignment = textCursor().blockFormat().alignment();
    // Read from the block at the cursor's position only. Justify is tested first, then centre,
    // then right; anything else reports left, including no flag.
    if (alignment & Qt::AlignJustify)
        return Qt::AlignJustify;
    if (alignment & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    if (alignment & Qt::AlignRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

void RichTextEditor::SetSelAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment);
    emit StateChanged();
}

int RichTextEditor::SelStart() const
{
    return textCursor().selectionStart();
}

int RichTextEditor::SelLength() const
{
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

void RichTextEditor::SetSelection(int start, int length)
{
    QTextCursor cursor(document());
    // The last valid position: characterCount includes the final paragraph separator, so "abc"
    // gives 3 and SetSelection(2, 5) selects from 2 to 3.
    const int last = document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool RichTextEditor::InsertText(const QString& text, QString* error)
{
    if (!text.startsWith(PICTURE_PREFIX)) {
        textCursor().insertText(text);
        return true;
    }
    // The rest of the text is a file path. A file that cannot be read or decoded sets error, when
    // given, to the reader's message and inserts nothing.
    const QString path = text.mid(PICTURE_PREFIX.size());
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    // The counter belongs to this editor and only grows, so each inserted picture gets a new
    // resource name.
    const QString name = QStringLiteral("pagestead-inserted:%1").arg(++m_insertedPictures);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    // The picture is kept as PNG, as the text stores it.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    // The PNG bytes and their format travel in the image format's properties, beside the displayed
    // resource.
    format.setProperty(PICTURE_FORMAT_PROPERTY, QStringLiteral("png"));
    format.setProperty(PICTURE_DATA_PROPERTY, data);
    // Text typed after the picture keeps the format typed before it, not the picture's.
    QTextCursor cursor = textCursor();
    const QTextCharFormat typing = cursor.charFormat();
    cursor.insertImage(format);
    cursor.setCharFormat(typing);
    setTextCursor(cursor);
    return true;
}

int RichTextEditor::UndoCount() const
{
    return document()->availableUndoSteps();
}

void RichTextEditor::SetChanged(bool changed)
{
    m_changed = changed;
}

int RichTextEditor::LinkAt(int position) const
{
    QTextCursor one(document());
    one.setPosition(position);
    // No character follows at a block's end, so no link is there.
    if (one.atBlockEnd())
        return 0;
    one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // The id of the character after position; 0 for text without a link.
    return one.charFormat().intProperty(LINK_ID_PROPERTY);
}

int RichTextEditor::LinkAtCaret() const
{
    // The character after the caret, or the selection's first character.
    const QTextCursor cursor = textCursor();
    // At the end of a line with no selection no character follows the caret, so the typing format
    // decides.
    if (cursor.atBlockEnd() && !cursor.hasSelection())
        return currentCharFormat().intProperty(LINK_ID_PROPERTY);
    return LinkAt(cursor.selectionStart());
}

void RichTextEditor::SetSelLink(int id)
{
    QTextCursor cursor = textCursor();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (start == end) {
        // The caret on a link: the whole run of that link.
        const int current = LinkAtCaret();
        if (current == 0)
            return;
        // The run is widened both ways while the neighbouring character has the same id: a link on
        // positions 5 to 8 with the caret at 7 gives start 5 and end 9.
        while (start > 0 && LinkAt(start - 1) == current)
            --start;
        while (LinkAt(end) == current)
            ++end;
    }
    cursor.beginEditBlock();
    for (int position = start; position < end; ++position) {
        QTextCursor one(document());
        one.setPosition(position);
        one.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = one.charFormat();
        // Setting a link adds the dashed underline only to text without its own underline.
        // Clearing removes the dashed one and leaves a single underline in place.
        if (id != 0) {
            format.setProperty(LINK_ID_PROPERTY, id);
            if (!format.fontUnderline())
                format.setUnderlineStyle(LINK_UNDERLINE);
        } else {
            format.clearProperty(LINK_ID_PROPERTY);
            if (format.underlineStyle() == LINK_UNDERLINE)
                format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        }
        one.setCharFormat(format);
    }
    cursor.endEditBlock();
    // m_changed is set here whether or not the format edits raised contentsChanged.
    m_changed = true;
    emit StateChanged();
}

bool RichTextEditor::FindLink(int id) const
{
    // Searches every fragment of every block and returns true at the first one with this id.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().intProperty(LINK_ID_PROPERTY) == id)
                return true;
    return false;
}

void RichTextEditor::ShowLinkUnderlines()
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // Text with its own underline keeps it; only linked text without one gets the dashed
            // style.
            if (format.intProperty(LINK_ID_PROPERTY) == 0 || format.fontUnderline())
                continue;
            format.setUnderlineStyle(LINK_UNDERLINE);
            QTextCursor cursor(document());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

void RichTextEditor::ShowPictures(QTextDocument& from)
{
    for (QTextBlock block = from.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Only pictures that carry their data are renamed; others keep their names.
            if (!format.isValid() || !format.hasProperty(PICTURE_DATA_PROPERTY))
                continue;
            const QImage image = DecodePicture(format.property(PICTURE_DATA_PROPERTY).toByteArray(),
                                               format.stringProperty(PICTURE_FORMAT_PROPERTY).toStdString());
            const QString name = QStringLiteral("pagestead-inserted:%1").arg(++m_insertedPictures);
            // The resource is added only for data that decodes, but the new name is set either
            // way.
            if (!image.isNull())
                document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
            format.setName(name);
            QTextCursor cursor(&from);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

QMimeData* RichTextEditor::createMimeDataFromSelection() const
{
    // The editor's own data lists a fixed set of formats: its formats are copied into a
    // plain one that takes the stored form too.
    const std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
    auto* data = new QMimeData;
    for (const QString& format : own->formats())
        data->setData(format, own->data(format));
    QTextDocument copy;
    copy.setDefaultFont(document()->defaultFont());
    // The selection is copied into a separate document with the same default font, so only the
    // selection is written in the stored form.
    QTextCursor(&copy).insertFragment(textCursor().selection());
    data->setData(STORED_MIME_TYPE, QByteArray::fromStdString(WriteRichText(ReadDocument(copy))));
    return data;
}

bool RichTextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Data with neither the stored form nor text, such as an image alone, cannot be pasted.
    return source->hasFormat(STORED_MIME_TYPE) || source->hasText();
}

void RichTextEditor::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasFormat(STORED_MIME_TYPE)) {
        // Plain text goes in without formatting, taking the format at the caret.
        if (source->hasText())
            textCursor().insertText(source->text());
        return;
    }
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    FillDocument(pasted, ReadRichText(source->data(STORED_MIME_TYPE).toStdString()));
    // Pictures of the pasted document get names registered in this document before the fragment is
    // moved over.
    ShowPictures(pasted);
    textCursor().insertFragment(QTextDocumentFragment(&pasted));
    // Runs over the whole document, giving pasted links without their own underline the dashed
    // one.
    ShowLinkUnderlines();
}

void RichTextEditor::keyPressEvent(QKeyEvent* event)
{
    // Tab types a blank; Ctrl+Tab and Ctrl+Shift+Tab leave the editor.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        if (event->modifiers() & Qt::ControlModifier) {
            // QTextEdit keeps the focus of an editable text; the scroll area's own walk moves it.
            QAbstractScrollArea::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                                    !(event->modifiers() & Qt::ShiftModifier));
            return;
        }
        if (event->key() == Qt::Key_Tab && !isReadOnly()) {
            // A plain Tab in an editable text types one blank; Shift+Tab without Ctrl goes on to
            // QTextEdit.
            textCursor().insertText(QStringLiteral(" "));
            return;
        }
    }
    const QString typed = event->text();
    const bool insertsText =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || (!typed.isEmpty() && typed[0].isPrint())) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Called before the key is handled, so new characters take the typing format without the link
    // once the caret has left it.
    if (insertsText)
        LeaveLinkForTyping();
    QTextEdit::keyPressEvent(event);
}

void RichTextEditor::LeaveLinkForTyping()
{
    // Text typed at the end of a link, or after a line break there, is not part of the link;
    // inside a link it is.
    const QTextCursor cursor = textCursor();
    QTextCharFormat format = currentCharFormat();
    const int id = format.intProperty(LINK_ID_PROPERTY);
    if (cursor.hasSelection() || id == 0)
        return;
    // Inside a link the next character has the same id. With the caret between "b" and "c" of a
    // link "abc" the link stays; after "c" the next character has none, so the id is dropped from
    // the typing format.
    if (LinkAt(cursor.position()) == id)
        return;
    format.clearProperty(LINK_ID_PROPERTY);
    if (format.underlineStyle() == LINK_UNDERLINE)
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    setCurrentCharFormat(format);
}

void RichTextEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    // The word at the caret without the blanks after it.
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    cursor.select(QTextCursor::WordUnderCursor);
    const QString word = cursor.selectedText();
    qsizetype blanks = 0;
    // Trailing whitespace is counted from the end: "word  " keeps the 4 characters of "word".
    while (blanks < word.size() && word.at(word.size() - 1 - blanks).isSpace())
        ++blanks;
    if (blanks > 0) {
        const int start = cursor.selectionStart();
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(word.size() - blanks), QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
    event->accept();
}

QMenu* RichTextEditor::EditMenu()
{
    // Built once and kept; each call only refreshes which entries are enabled.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName(QStringLiteral("editMenu"));
        m_menu->addAction(QStringLiteral("&Cancel"), this, &QTextEdit::undo)->setObjectName(QStringLiteral("Cancel"));
        m_menu->addAction(QStringLiteral("&Cut"), this, &QTextEdit::cut)->setObjectName(QStringLiteral("Cut"));
        m_menu->addAction(QStringLiteral("&Copy"), this, &QTextEdit::copy)->setObjectName(QStringLiteral("Copy"));
        m_menu->addAction(QStringLiteral("&Paste"), this, &QTextEdit::paste)->setObjectName(QStringLiteral("Paste"));
        m_menu
            ->addAction(QStringLiteral("&Delete"), this,
                        [this] {
                            if (textCursor().hasSelection())
                                textCursor().removeSelectedText();
                        })
            ->setObjectName(QStringLiteral("Delete"));
        m_menu->addAction(QStringLiteral("Select &all"), this, &QTextEdit::selectAll)
            ->setObjectName(QStringLiteral("SelectAll"));
    }
    const bool selection = textCursor().hasSelection();
    const QList<QAction*> items = m_menu->actions();
    // The indices follow the order the actions were added: Cancel, Cut, Copy, Paste, Delete;
    // Select all stays enabled.
    items[0]->setEnabled(UndoCount() > 0);
    items[1]->setEnabled(selection);
    items[2]->setEnabled(selection);
    items[3]->setEnabled(canPaste());
    items[4]->setEnabled(selection);
    return m_menu;
}

void RichTextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // popup returns at once, so the menu does not block while it is open.
    EditMenu()->popup(event->globalPos());
    event->accept();
}

}  // namespace pagestead
