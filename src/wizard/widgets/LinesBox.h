#pragma once

#include <QPlainTextEdit>

#include <string>

namespace pagestead {

// A box of several lines for a text the project stores: Enter starts a new line and Tab moves
// on to the next control. Like the one-line boxes (TextBox.h) it refuses, with a beep, the
// characters its FilterKey mode refuses and those the project file cannot store, whether
// typed or pasted; with a limit it also refuses what would make the stored text longer (a
// line break is stored as CR LF, two characters), and a paste is cut off where the limit is
// reached.
class LinesBox : public QPlainTextEdit {
public:
    // limit 0: no limit.
    LinesBox(int mode, int limit, QWidget* parent = nullptr);

    // The text in the form the project stores: lines joined by CR LF (a lone CR or LF read as
    // a line break too).
    void SetStoredText(const std::string& text);
    std::string StoredText() const;

    // The length of text as the project stores it: a line break counts two.
    static int StoredLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool Accepts(QChar character) const;
    // What may still be typed in place of the selection.
    int Room() const;

    int m_mode;
    int m_limit;
};

}  // namespace pagestead
