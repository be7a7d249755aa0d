#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QVBoxLayout;

namespace pagestead {

class WizardContext;

// One numbered panel of the wizard. The main window shows one panel at a time: it calls
// Prepare when the panel is shown (the panel reads the project) and Commit when it is left
// by Next, Back, a section button, Ok, Save or Test (the panel checks its fields, shows the
// message of a refused value and stores into the project only when everything is valid).
// Every panel shows its own text (string 6000 + number) at the top; the title line above it
// belongs to the main window.
class WizardPanel : public QWidget {
    Q_OBJECT
public:
    WizardPanel(int number, WizardContext& context, QWidget* parent = nullptr);

    int Number() const { return m_number; }

    virtual void Prepare() {}
    // False keeps the wizard on the panel; the panel has told the user why.
    virtual bool Commit() { return true; }
    // Keys the panel handles itself (after the window's own keys); true when consumed.
    virtual bool HandleKey(QKeyEvent* event);

signals:
    // The panel asks the window to act as if Next had been pressed (a double click on a
    // choice).
    void NextRequested();
    // The panel asks the window to show another panel (the big buttons of panel 13, the
    // page-transition button of panel 7).
    void PanelRequested(int number);

protected:
    WizardContext& Context() { return m_context; }
    // The layout under the panel's text, where a panel puts its fields.
    QVBoxLayout* Body() { return m_body; }

private:
    int m_number;
    WizardContext& m_context;
    QLabel* m_text = nullptr;
    QVBoxLayout* m_body = nullptr;
};

}  // namespace pagestead
