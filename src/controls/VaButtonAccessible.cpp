/*
 * Describes a VaButton to assistive technology by reading the button's properties each time it is
 * asked, so later changes show without a new interface. The role and the checkable state follow
 * Style. The name falls back from the widget's accessible name, to the caption cleaned of mnemonic
 * marks, to the tool tip. The press action calls VaButton::Press, so it behaves as Space does.
 * Create is the factory that builds the interface for pagestead::VaButton objects.
 */
#include "controls/VaButtonAccessible.h"

#include "controls/VaButton.h"

#include <algorithm>

namespace pagestead {

// A lone "&" is dropped and the character after it kept; "&&" keeps one "&". For example "Save &&
// &Close" becomes "Save & Close". A trailing "&" is dropped.
QString CaptionWithoutMnemonics(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                ++i;  // "&&" reads as one "&"
            else
                continue;
        }
        text += caption[i];
    }
    return text;
}

namespace {

QAccessible::Role RoleOf(const VaButton* button)
{
    return button->Style() == VaButton::StyleOption ? QAccessible::RadioButton : QAccessible::Button;
}

bool IsTwoState(const VaButton* button)
{
    return button->Style() == VaButton::StyleToggle || button->Style() == VaButton::StyleOption;
}

bool HasLetterOrDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

// The role given here is only the starting one; role() reports the current Style.
VaButtonAccessible::VaButtonAccessible(VaButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

// Asked each time: Style may change after the interface was made.
QAccessible::Role VaButtonAccessible::role() const
{
    return RoleOf(Button());
}

VaButton* VaButtonAccessible::Button() const
{
    return static_cast<VaButton*>(widget());
}

QString VaButtonAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const VaButton* button = Button();
    if (!button->accessibleName().isEmpty())
        return button->accessibleName();
    // simplified() trims and collapses whitespace, so a caption of only spaces becomes empty.
    const QString caption = CaptionWithoutMnemonics(button->Caption()).simplified();
    // The caption wins when it has a letter or digit, or when there is no tool tip to fall back
    // to; in that case even an empty caption is returned.
    if (HasLetterOrDigit(caption) || button->toolTip().isEmpty())
        return caption;
    return button->toolTip();
}

QAccessible::State VaButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const VaButton* button = Button();
    if (IsTwoState(button)) {
        state.checkable = true;
        state.checked = button->Value();
    }
    // A toggle button whose Value is true reports pressed even when nothing holds it down; an
    // option button shows its Value only through checked.
    state.pressed = button->Pressed() || (button->Style() == VaButton::StyleToggle && button->Value());
    state.disabled = !button->isEnabled();
    state.focusable = button->focusPolicy() != Qt::NoFocus;
    return state;
}

QStringList VaButtonAccessible::actionNames() const
{
    // The press action is listed first and only once, even if the base class offers it too.
    QStringList names{pressAction()};
    for (const QString& name : QAccessibleWidget::actionNames()) {
        if (!names.contains(name))
            names << name;
    }
    return names;
}

void VaButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        Button()->Press();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList VaButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface* VaButtonAccessible::Create(const QString& className, QObject* object)
{
    // Returning nullptr for any other class leaves it to other factories and Qt's defaults.
    if (className == QLatin1String("pagestead::VaButton") && object && object->isWidgetType())
        return new VaButtonAccessible(static_cast<VaButton*>(object));
    return nullptr;
}

}  // namespace pagestead
