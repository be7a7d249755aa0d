#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace pagestead {

class VaButton;

// A caption as assistive technology reads it: without the "&" that marks an underlined
// character, "&&" read as one "&".
QString CaptionWithoutMnemonics(const QString& caption);

// What assistive technology sees of a VaButton: a push button, a checkable (toggle) button
// for Style 2, a radio button for Style 3; its name, pressed, checked, focus and disabled
// states; and a press action that clicks it as Space does.
class VaButtonAccessible final : public QAccessibleWidget {
public:
    explicit VaButtonAccessible(VaButton* button);

    // The accessible name set on the widget; else the caption without mnemonic marks; else,
    // for a picture button or one whose caption is only a symbol ("...", "x"), its tool tip.
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The caption and the image are drawn parts of the button, not controls of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The factory to hand to QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    VaButton* Button() const;
};

}  // namespace pagestead
