#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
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

// A group box of a dialog, named by its caption for a screen reader.
QGroupBox* DialogGroup(const QString& caption, QWidget* parent);
// The label of a field, which Alt and the label's marked letter (and a screen reader) tie to it.
QLabel* FieldLabel(const QString& caption, QWidget* buddy, QWidget* parent);

// The frame the wizard's dialogs share: content over "&Ok" (the default button, also Enter)
// and "&Cancel" (also Escape), named "ok" and "cancel", which accept and reject the dialog;
// the dialog keeps the size its content asks for.
void FinishDialog(QDialog* dialog, QLayout* content);

}  // namespace pagestead
