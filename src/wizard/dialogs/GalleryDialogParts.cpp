/*
 * Lays out the labelled fields of settings dialogs in a two-column grid. AddNumber and AddColour
 * put a label in column 0 and the field in column 1, and AddCheck spans both columns. Each call
 * takes the row after the grid's last, so fields appear in call order. Each field's accessible
 * name comes from AccessibleCaption.
 */
#include "wizard/dialogs/GalleryDialogParts.h"

#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace pagestead {

NumberBox* SettingsDialog::AddNumber(QGridLayout* grid, const QString& caption, const char* name, int minimum,
                                     int maximum)
{
    auto* box = new NumberBox(this);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(AccessibleCaption(caption));
    box->SetRange(minimum, maximum);
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    return box;
}

ColourButton* SettingsDialog::AddColour(QGridLayout* grid, WizardDialogs& dialogs, const QString& caption,
                                        const char* name)
{
    auto* button = new ColourButton(dialogs, this);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(AccessibleCaption(caption));
    auto* label = new QLabel(caption, this);
    label->setBuddy(button);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(button, row, 1, Qt::AlignLeft);
    return button;
}

QCheckBox* SettingsDialog::AddCheck(QGridLayout* grid, const QString& caption, const char* name)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(AccessibleCaption(caption));
    // Spans both columns because the check box carries its own caption and has no separate label.
    grid->addWidget(box, grid->rowCount(), 0, 1, 2, Qt::AlignLeft);
    return box;
}

// For example, "&Images per row:" loses the ampersand and the trailing colon and becomes "Images
// per row".
QString AccessibleCaption(const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

}  // namespace pagestead
