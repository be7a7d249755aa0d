#pragma once

#include "document/Font.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace pagestead {

class classAspect;

// The common dialogs the wizard asks the user through. The program shows Qt's dialogs; tests
// answer through a fake, so every path that asks for a file, a colour or a font runs without
// a window. Filters are written as the description's pairs joined by "|":
// "Project files (*.vgx)|*.vgx|All files (*.*)|*.*".
class WizardDialogs {
public:
    virtual ~WizardDialogs() = default;

    // The chosen existing file, or "" when cancelled.
    virtual std::string ShowOpenDialog(QWidget* owner, const std::string& filter, const std::string& title) = 0;
    // The chosen file name (asks before overwriting), or "" when cancelled. name is proposed.
    virtual std::string ShowSaveDialog(QWidget* owner, const std::string& filter, const std::string& title,
                                       const std::string& name) = 0;
    // The chosen folder, or "" when cancelled.
    virtual std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& start) = 0;
    // The chosen colour (0x00BBGGRR), or -1 when cancelled. The custom colours the user
    // edits stay in CustomColours().
    virtual std::int32_t ShowColorDialog(std::int32_t colour, QWidget* owner) = 0;
    // True and the chosen name, size, bold and italic copied into font when confirmed.
    virtual bool ShowFontDialog(QWidget* owner, Font& font) = 0;

    // The number dialog (InputNumber): caption over a number field limited to minimum ..
    // maximum, starting at value. True and the confirmed number, clamped into the bounds,
    // in value; false and value unchanged when cancelled.
    virtual bool InputNumber(QWidget* owner, const std::string& caption, int& value, int maximum, int minimum) = 0;
    // The "Cell aspect" dialog over owner, filled from aspect. True and the new values stored
    // in aspect when confirmed; false and aspect unchanged otherwise.
    virtual bool ShowAspectDialog(QWidget* owner, classAspect& aspect) = 0;

    // The sixteen custom colours of the colour dialog, read at start and saved at exit.
    std::array<std::int32_t, 16>& CustomColours() { return m_customColours; }

private:
    std::array<std::int32_t, 16> m_customColours{};
};

}  // namespace pagestead
