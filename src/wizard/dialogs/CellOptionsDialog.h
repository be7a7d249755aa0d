#pragma once

#include "wizard/dialogs/GalleryDialogParts.h"

#include <string>

class QLineEdit;

namespace pagestead {

class LinesBox;

// The "Cel options" dialog of one picture of an image browser: its title (one line) and the
// description of its pop-up window (several lines; Enter types a line break there), which is
// enabled only when the gallery creates pop-up windows. Texts are UTF-8; line breaks of the
// description are CR LF, as the project file keeps them.
class CellOptionsDialog final : public SettingsDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 55;
    static constexpr int MAX_TITLE_LENGTH = 255;
    // Each line break counts as the two characters CR LF.
    static constexpr int MAX_DESCRIPTION_LENGTH = 1024;

    CellOptionsDialog(const std::string& title, const std::string& description, bool descriptionEnabled,
                      QWidget* parent = nullptr);

    std::string Title() const;
    std::string Description() const;

private:
    QLineEdit* m_title = nullptr;
    LinesBox* m_description = nullptr;
};

}  // namespace pagestead
