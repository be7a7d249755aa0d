#pragma once

#include "wizard/dialogs/DialogFrame.h"

#include <cstdint>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace pagestead {

class ColourButton;
class NumberBox;
class WizardDialogs;

// What the settings dialogs of the image browser and the slide show and the cell options
// dialog share besides F1 for their help topic: the labelled fields of their grids.
class SettingsDialog : public HelpDialog {
    Q_OBJECT
public:
    SettingsDialog(int helpTopic, QWidget* parent) : HelpDialog(helpTopic, parent) {}

protected:
    // A number box of minimum .. maximum with its label in the next row of grid.
    NumberBox* AddNumber(QGridLayout* grid, const QString& caption, const char* name, int minimum, int maximum);
    // A colour swatch with its label in the next row of grid.
    ColourButton* AddColour(QGridLayout* grid, WizardDialogs& dialogs, const QString& caption, const char* name);
    QCheckBox* AddCheck(QGridLayout* grid, const QString& caption, const char* name);
};

// The caption of a field without its trailing colon and access-key mark: its accessible name.
QString AccessibleCaption(const QString& caption);

}  // namespace pagestead
