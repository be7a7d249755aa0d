#pragma once

#include <QLineEdit>

namespace pagestead {

// The file box of the image, Flash and video panels: it shows the chosen file and takes no
// typing (files come from the "..." button's dialog). Backspace or Delete empties it at
// once and announces Cleared, so the panel can drop the file from its object and its
// preview.
class FileChoiceBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit FileChoiceBox(QWidget* parent = nullptr);

signals:
    void Cleared();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pagestead
