/*
 * Enforces the typing rules of the wizard's text boxes. AcceptsCharacter turns a character into
 * UTF-8, refuses it if Windows-1252 cannot hold it, and otherwise asks FilterKey about its byte
 * code in the given mode. SetTextFilter gives the box two helpers that the box owns. A validator
 * refuses pasted or edited text, and an event filter beeps at and swallows refused typed keys and
 * selects the whole content on focus.
 */
#include "wizard/widgets/TextBox.h"

#include "util/Ansi.h"
#include "util/TextHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace pagestead {

namespace {

int RefusedCount(const QString& text, int mode)
{
    int count = 0;
    for (const QChar character : text)
        count += AcceptsCharacter(character, mode) ? 0 : 1;
    return count;
}

// Refuses a paste or edit that brings in a refused character: the box keeps its text. A
// text set by the program (a project read from elsewhere) may hold such characters; they
// do not stop the user from editing the rest.
class StorableTextValidator final : public QValidator {
public:
    StorableTextValidator(int mode, QLineEdit* box) : QValidator(box), m_mode(mode), m_box(box) {}
    State validate(QString& input, int&) const override
    {
        // Counts are compared, not mere presence, so a program-set text with 2 refused characters
        // stays editable unless an edit brings the count to 3.
        return RefusedCount(input, m_mode) > RefusedCount(m_box->text(), m_mode) ? Invalid : Acceptable;
    }

private:
    int m_mode;
    QLineEdit* m_box;
};

class TextBoxEvents final : public QObject {
public:
    TextBoxEvents(int mode, QObject* parent) : QObject(parent), m_mode(mode) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Only printable text is screened; Control and Alt shortcuts and non-printing keys
            // pass unchecked.
            const bool typed =
                !text.isEmpty() && text[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (typed) {
                for (const QChar character : text) {
                    if (!AcceptsCharacter(character, m_mode)) {
                        QApplication::beep();
                        // Returning true consumes the key, so the box never inserts it.
                        return true;
                    }
                }
            }
        } else if (event->type() == QEvent::FocusIn) {
            auto* box = qobject_cast<QLineEdit*>(watched);
            // A zero-delay timer makes the selection after the focus event has been handled.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }

private:
    int m_mode;
};

}  // namespace

bool AcceptsCharacter(QChar character, int mode)
{
    const std::string utf8 = QString(character).toStdString();
    if (!IsAnsiRepresentable(utf8))
        return false;
    // The cast gives the converted first byte as a code from 0 to 255.
    const int code = static_cast<unsigned char>(Utf8ToAnsi(utf8)[0]);
    return FilterKey(code, mode) != 0;
}

void SetTextFilter(QLineEdit* box, int mode)
{
    box->setValidator(new StorableTextValidator(mode, box));
    box->installEventFilter(new TextBoxEvents(mode, box));
}

}  // namespace pagestead
