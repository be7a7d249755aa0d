#include "wizard/panels/FileChoiceBox.h"

#include <QKeyEvent>

namespace pagestead {

FileChoiceBox::FileChoiceBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

void FileChoiceBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        clear();
        emit Cleared();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace pagestead
