#pragma once

#include <QLineEdit>

#include <string>

class QGridLayout;

namespace pagestead {

class VaButton;

// The file box of the image, Flash and video panels: it shows the chosen file and takes no
// typing (files come from the "..." button's dialog). Backspace or Delete empties it at
// once and announces Cleared, so the panel can drop the file from its object and its
// preview.
class FileChoiceBox;

// The file row of those panels in the first row of grid: "File:", the box and "..." (named
// FileName and BrowseFile); what names the file for a screen reader ("Image file").
struct FileRow {
    FileChoiceBox* box;
    VaButton* browse;
};
FileRow AddFileRow(QWidget* parent, QGridLayout* grid, const QString& what);

// Whether path (in its stored form) names an existing regular file.
bool IsRegularFile(const std::string& path);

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
