/*
 * Gives the wizard's dialogs their shared behaviour. HelpDialog turns a bare F1 into the
 * HelpRequested signal with its topic. ConnectHelp answers that signal by opening the topic's page
 * through BrowserLauncher, with any message owned by the dialog. FinishDialog wraps a content
 * layout with the Ok and Cancel buttons. A dialog lays out its content, passes it to FinishDialog,
 * and needs ConnectHelp before exec for F1 to do anything.
 */
#include "wizard/dialogs/DialogFrame.h"

#include "publish/TestBuild.h"
#include "wizard/BrowserLauncher.h"
#include "wizard/QtMessageService.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pagestead {

HelpDialog::HelpDialog(int helpTopic, QWidget* parent) : QDialog(parent), m_helpTopic(helpTopic)
{
    setModal(true);
}

void HelpDialog::keyPressEvent(QKeyEvent* event)
{
    // Only F1 with no modifier asks for help; Shift+F1 and every other key, Escape included, go on
    // to QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit HelpRequested(m_helpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ConnectHelp(HelpDialog& dialog)
{
    // The page opens in the browser as the window's pages do; a failure is told over the dialog.
    QObject::connect(&dialog, &HelpDialog::HelpRequested, &dialog, [&dialog](int topic) {
        // A fresh message service is set up for each request, so a failure is reported over this
        // dialog rather than the main window.
        QtMessageService box;
        box.SetOwner(&dialog);
        BrowserLauncher(OpenInBrowser, box).ShowHelp(topic);
    });
}

QGroupBox* DialogGroup(const QString& caption, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setAccessibleName(caption);
    return group;
}

QLabel* FieldLabel(const QString& caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

void FinishDialog(QDialog* dialog, QLayout* content)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    // accept and reject are virtual: a dialog's own checks before closing still run.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(content);
    layout->addWidget(buttons);
    // With a fixed size the dialog cannot be resized by hand and follows its content's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace pagestead
