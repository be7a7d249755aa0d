#pragma once

#include <QDialog>

class QLayout;

namespace pagestead {

// A modal dialog of the wizard with a help page: F1 asks for the page's topic.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    HelpDialog(int helpTopic, QWidget* parent);

signals:
    void HelpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_helpTopic;
};

// Opens the help page of the dialog's topic in the browser when it asks for it.
void ConnectHelp(HelpDialog& dialog);

// The frame the wizard's dialogs share: content over "&Ok" (the default button, also Enter)
// and "&Cancel" (also Escape), named "ok" and "cancel", which accept and reject the dialog;
// the dialog keeps the size its content asks for.
void FinishDialog(QDialog* dialog, QLayout* content);

}  // namespace pagestead
