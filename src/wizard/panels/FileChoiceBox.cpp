/*
 * Provides the read-only file box, a helper that lays out its row with a browse button, and a
 * check on stored paths. The box takes focus but no typing. Backspace or Delete clears it and
 * emits Cleared; other keys go to QLineEdit. IsRegularFile converts the path with NativePath and
 * uses the non-throwing filesystem query.
 */
#include "wizard/panels/FileChoiceBox.h"

#include "controls/VaButton.h"
#include "util/PathHelpers.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <filesystem>
#include <system_error>

namespace pagestead {

FileChoiceBox::FileChoiceBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // Strong focus lets the read-only box be reached with Tab and receive Backspace or Delete.
    setFocusPolicy(Qt::StrongFocus);
}

void FileChoiceBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        clear();
        emit Cleared();
        // The key press is accepted so it does not travel on to the parent panel.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

FileRow AddFileRow(QWidget* parent, QGridLayout* grid, const QString& what)
{
    auto* box = new FileChoiceBox(parent);
    box->setObjectName(QStringLiteral("FileName"));
    box->setAccessibleName(what);
    VaButton* browse = BrowseButton(parent);
    browse->setObjectName(QStringLiteral("BrowseFile"));
    // The tooltip and its accessible name come from what, so "Image file" gives "Choose the image
    // file".
    browse->setToolTip(QStringLiteral("Choose the ") + what.toLower());
    browse->setAccessibleName(browse->toolTip());
    auto* label = new QLabel(QStringLiteral("File:"), parent);
    label->setBuddy(box);
    grid->addWidget(label, 0, 0);
    grid->addWidget(box, 0, 1);
    grid->addWidget(browse, 0, 2);
    return {box, browse};
}

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    // An empty path is false without touching the file system. The error_code overload returns
    // false on failure instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(NativePath(path), error);
}

}  // namespace pagestead
