/*
 * Turns MessageService calls into modal QMessageBox dialogs parented to the owner set by SetOwner.
 * Show picks the thread the box appears on, and ShowHere builds it. The helpers above translate
 * the service's icons and button sets to Qt's, and the pressed button back to an Answer.
 */
#include "wizard/QtMessageService.h"

#include "wizard/Artwork.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace pagestead {

namespace {

// Icon::None, and any value not listed, gives a box without an icon.
QMessageBox::Icon BoxIcon(MessageService::Icon icon)
{
    switch (icon) {
    case MessageService::Icon::Error: return QMessageBox::Critical;
    case MessageService::Icon::Warning: return QMessageBox::Warning;
    case MessageService::Icon::Question: return QMessageBox::Question;
    case MessageService::Icon::Information: return QMessageBox::Information;
    case MessageService::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the six listed sets falls back to a lone OK button.
QMessageBox::StandardButtons BoxButtons(MessageService::Buttons buttons)
{
    switch (buttons) {
    case MessageService::Buttons::Ok: return QMessageBox::Ok;
    case MessageService::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageService::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageService::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageService::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageService::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Any button not listed, OK included, is read as Answer::Ok.
MessageService::Answer FromButton(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageService::Answer::Cancel;
    case QMessageBox::Yes: return MessageService::Answer::Yes;
    case QMessageBox::No: return MessageService::Answer::No;
    case QMessageBox::Abort: return MessageService::Answer::Abort;
    case QMessageBox::Retry: return MessageService::Answer::Retry;
    case QMessageBox::Ignore: return MessageService::Answer::Ignore;
    default: return MessageService::Answer::Ok;
    }
}

// The box's Escape answer: the last choice that leaves things as they were.
QMessageBox::StandardButton EscapeButton(MessageService::Buttons buttons)
{
    switch (buttons) {
    case MessageService::Buttons::YesNo: return QMessageBox::No;
    case MessageService::Buttons::AbortRetryIgnore: return QMessageBox::Abort;
    case MessageService::Buttons::Ok: return QMessageBox::Ok;
    default: return QMessageBox::Cancel;
    }
}

}  // namespace

MessageService::Answer QtMessageService::Show(const std::string& text, Icon icon, Buttons buttons)
{
    auto* app = QCoreApplication::instance();
    // With no application object, or when already on the application's own thread, the box is
    // shown directly.
    if (!app || QThread::currentThread() == app->thread())
        return ShowHere(text, icon, buttons);
    Answer answer = Answer::Cancel;
    // From any other thread the box runs on the application's thread while this one waits, which
    // keeps the by-reference captures alive; answer stays Cancel if the call never runs.
    QMetaObject::invokeMethod(
        app, [&] { answer = ShowHere(text, icon, buttons); }, Qt::BlockingQueuedConnection);
    return answer;
}

MessageService::Answer QtMessageService::ShowHere(const std::string& text, Icon icon, Buttons buttons)
{
    // Texts by number use CR for line breaks, as the message boxes of the Windows program did.
    QString shown = QString::fromStdString(text);
    // The pair is replaced before lone CRs, so "a\r\nb" gives one line break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(BoxIcon(icon), QStringLiteral("Pagestead Pro"), shown, BoxButtons(buttons), m_owner);
    box.setEscapeButton(EscapeButton(buttons));
    // The wizard's own flat icons in place of the style's, and plain buttons.
    if (icon != Icon::None)
        box.setIconPixmap(MessagePicture(icon, box.devicePixelRatioF()));
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    // exec returns the standard button pressed, which FromButton maps to an Answer.
    return FromButton(box.exec());
}

}  // namespace pagestead
