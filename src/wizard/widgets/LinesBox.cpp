/*
 * Filters typing and pasting in a multi-line plain text box against a character rule and a length
 * limit counted in the stored form, where each line break takes two characters. SetStoredText and
 * StoredText convert between CR LF lines and the editor's LF lines. Room gives what the limit
 * leaves once the selection is replaced, and both keyPressEvent and insertFromMimeData check
 * against it before letting text in.
 */
#include "wizard/widgets/LinesBox.h"

#include "wizard/widgets/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <limits>

namespace pagestead {

namespace {

bool IsLineBreak(QChar character)
{
    // ParagraphSeparator counts too, since a cursor's selectedText gives line breaks as U+2029
    // while toPlainText gives LF.
    return character == QLatin1Char('\n') || character == QChar::ParagraphSeparator;
}

}  // namespace

LinesBox::LinesBox(int mode, int limit, QWidget* parent) : QPlainTextEdit(parent), m_mode(mode), m_limit(limit)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void LinesBox::SetStoredText(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    // CR LF is replaced first, so a CR LF pair becomes one LF and not two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(lines);
}

std::string LinesBox::StoredText() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

int LinesBox::StoredLength(const QString& text)
{
    int length = 0;
    for (const QChar character : text)
        length += IsLineBreak(character) ? 2 : 1;
    return length;
}

bool LinesBox::Accepts(QChar character) const
{
    return IsLineBreak(character) || AcceptsCharacter(character, m_mode);
}

int LinesBox::Room() const
{
    if (m_limit <= 0)
        return std::numeric_limits<int>::max();
    // Example: limit 10, text "ab" LF "cd" (stored length 6) with "b" selected: 10 - 6 + 1 = 5.
    return m_limit - StoredLength(toPlainText()) + StoredLength(textCursor().selectedText());
}

void LinesBox::keyPressEvent(QKeyEvent* event)
{
    QString typed = event->text();
    // Return and Enter are checked and counted as one line break, whatever text the key event
    // carries.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n");
    const bool insertsText = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\n')) &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (insertsText && (!std::all_of(typed.begin(), typed.end(), [this](QChar c) { return Accepts(c); }) ||
                        StoredLength(typed) > Room())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LinesBox::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!std::all_of(text.begin(), text.end(), [this](QChar c) { return Accepts(c); })) {
        QApplication::beep();
        return;
    }
    // What does not fit is cut off, as a box with a length limit does.
    const int room = Room();
    qsizetype kept = 0;
    int length = 0;
    // Characters are kept one by one while they fit: with room 3, "a" LF "b" keeps "a" (length 1)
    // and LF (length 3), drops "b", beeps and inserts "a" LF.
    while (kept < text.size() && length + StoredLength(text.mid(kept, 1)) <= room)
        length += StoredLength(text.mid(kept++, 1));
    if (kept < text.size())
        QApplication::beep();
    textCursor().insertText(text.left(kept));
}

}  // namespace pagestead
