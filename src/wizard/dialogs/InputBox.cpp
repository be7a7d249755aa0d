/*
 * Builds a small fixed-size modal dialog that asks for one whole number. An icon sits on the left
 * across two rows, the caption sits above a NumberBox, and OK and Cancel run along the bottom. The
 * constructor gives the box its range before its starting value. Value reads the box at any time.
 * accept copies any typed text into the box's value before closing, so the caller reads the number
 * the user sees.
 */
#include "wizard/dialogs/InputBox.h"

#include "wizard/Artwork.h"
#include "wizard/widgets/NumberBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pagestead {

InputBox::InputBox(const QString& caption, int value, int maximum, int minimum, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputBox"));
    setWindowTitle(QStringLiteral("Pagestead Pro"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(InputPicture(devicePixelRatioF()));
    icon->setAccessibleName(tr("Input"));
    icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("caption"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(260);

    m_number = new NumberBox(this);
    m_number->setObjectName(QStringLiteral("number"));
    // The constructor takes maximum before minimum, but this call passes minimum first, so callers
    // must keep that order of arguments.
    m_number->SetRange(minimum, maximum);
    m_number->SetValue(value);
    m_number->setAccessibleName(caption);
    // The caption is the box's label here and also its accessible name, so both describe the same
    // field.
    label->setBuddy(m_number);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // With OK as the default button, Enter in the number box confirms the dialog.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &InputBox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InputBox::reject);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(label, 0, 1);
    layout->addWidget(m_number, 1, 1, Qt::AlignLeft);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The dialog keeps its size hint and cannot be resized; the caption's minimum width of 260 and
    // its word wrap set how wide and tall it grows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts in the number box, so the user can type at once.
    m_number->setFocus();
}

int InputBox::Value() const
{
    return m_number->Value();
}

void InputBox::accept()
{
    // A click on OK may come before the box was left: what was typed counts.
    m_number->SyncTextWithScroll();
    // The base accept runs only after the sync, so the result is Accepted and Value already holds
    // the typed number.
    QDialog::accept();
}

}  // namespace pagestead
