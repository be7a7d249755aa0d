#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace pagestead {

class ColourButton;
class NumberBox;
class WizardDialogs;

// What the settings dialogs of the image browser and the slide show and the cell options
// dialog share: "&Ok" (the default button, also Enter) and "&Cancel" (also Escape), F1 for
// the dialog's help topic, and the labelled fields of their grids.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(int helpTopic, QWidget* parent);

signals:
    void HelpRequested(int topic);

protected:
    // Puts the Ok and Cancel row under content and makes it the dialog's layout.
    void Finish(QLayout* content);
    void keyPressEvent(QKeyEvent* event) override;

    // A number box of minimum .. maximum with its label in the next row of grid.
    NumberBox* AddNumber(QGridLayout* grid, const QString& caption, const char* name, int minimum, int maximum);
    // A colour swatch with its label in the next row of grid.
    ColourButton* AddColour(QGridLayout* grid, WizardDialogs& dialogs, const QString& caption, const char* name);
    QCheckBox* AddCheck(QGridLayout* grid, const QString& caption, const char* name);

private:
    int m_helpTopic;
};

// Opens the help page of the dialog's topic when it asks for it.
void ConnectHelp(SettingsDialog& dialog);

// The caption of a field without its trailing colon and access-key mark: its accessible name.
QString AccessibleCaption(const QString& caption);

}  // namespace pagestead
