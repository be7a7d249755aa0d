/*
 * Shows two large picture buttons, one for a vertical menu and one for a horizontal menu, and maps
 * them to the site's StructureType, 0 or 1. Prepare presses the button for the stored type. A
 * double click on either button moves on to the next panel. Commit stores the choice, first
 * warning when a horizontal menu would hold more than six top-level pages.
 */
#include "wizard/panels/MenuTypePanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/MessageService.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QHBoxLayout>

namespace pagestead {

namespace {

VaButton* MenuChoice(const QString& caption, bool horizontal, QWidget* parent)
{
    // Both pictures, released and pressed, are drawn for the panel's current pixel ratio.
    const qreal ratio = parent->devicePixelRatioF();
    VaButton* button = BigButton(caption, MenuTypePicture(horizontal, false, ratio), QSize(240, 200), parent);
    // The pair is one control array: the name they share.
    button->setObjectName(QStringLiteral("menuType"));
    button->SetStyle(3);
    button->SetImageDown(MenuTypePicture(horizontal, true, ratio));
    return button;
}

}  // namespace

MenuTypePanel::MenuTypePanel(WizardContext& context, QWidget* parent) : WizardPanel(3, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    m_vertical = MenuChoice(QStringLiteral("Vertical menu"), false, this);
    m_horizontal = MenuChoice(QStringLiteral("Horizontal menu"), true, this);
    row->addStretch(1);
    row->addWidget(m_vertical);
    row->addWidget(m_horizontal);
    row->addStretch(1);
    Body()->addSpacing(10);
    Body()->addLayout(row);
    Body()->addStretch(1);
    // A double click on either choice also asks the wizard for the next panel.
    for (VaButton* button : {m_vertical, m_horizontal})
        connect(button, &VaButton::DblClick, this, &WizardPanel::NextRequested);
}

void MenuTypePanel::Prepare()
{
    // Both buttons are released first so that only the stored type's button ends up pressed; any
    // type other than 1 shows as vertical.
    m_vertical->SetValue(false);
    m_horizontal->SetValue(false);
    VaButton* chosen = Choice(Context().Site().StructureType);
    chosen->SetValue(true);
    chosen->setFocus();
}

bool MenuTypePanel::Commit()
{
    classSite& site = Context().Site();
    const bool horizontal = m_horizontal->Value();
    if (horizontal) {
        int firstLevel = 0;
        // Pages whose Parent is "Menu" are counted as top-level; at seven or more, Cancel on the
        // warning returns false and the panel stays open.
        for (const classPage& page : site.Pages)
            firstLevel += page.Parent == "Menu" ? 1 : 0;
        if (firstLevel > 6 &&
            Context().Messages().Show(LoadText(1002), MessageService::Icon::Warning,
                                      MessageService::Buttons::OkCancel) == MessageService::Answer::Cancel)
            return false;
    }
    // When the old type's button is no longer pressed the type has changed, so WidthChanged is
    // set: going from 0 to horizontal sets it, while keeping the same type does not.
    if (!Choice(site.StructureType)->Value())
        site.WidthChanged = true;
    site.StructureType = horizontal ? 1 : 0;
    return true;
}

}  // namespace pagestead
