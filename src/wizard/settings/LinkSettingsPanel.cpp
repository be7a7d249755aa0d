/*
 * Edits the site's link colours, mouse-over background and underline, with a live preview beside
 * the form. Every colour button change and both tick boxes call ShowPreview, which also enables
 * the background colour only while its box is ticked. Prepare loads the site record, and Commit
 * writes all six fields back.
 */
#include "wizard/settings/LinkSettingsPanel.h"

#include "document/classSite.h"
#include "wizard/WizardContext.h"
#include "wizard/settings/LinkPreview.h"
#include "wizard/widgets/ColourButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace pagestead {

LinkSettingsPanel::LinkSettingsPanel(WizardContext& context, QWidget* parent) : WizardPanel(81, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    Body()->addLayout(row, 1);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addLayout(form, 1);

    // Each colour button made here is wired to ShowPreview, so any colour change repaints the
    // preview.
    const auto colourButton = [this](const QString& name) {
        auto* button = new ColourButton(Context().Dialogs(), this);
        button->setObjectName(name);
        connect(button, &ColourButton::ColourChanged, this, &LinkSettingsPanel::ShowPreview);
        return button;
    };
    m_active = colourButton(QStringLiteral("activeColour"));
    form->addRow(QStringLiteral("Active link:"), m_active);
    m_visited = colourButton(QStringLiteral("visitedColour"));
    form->addRow(QStringLiteral("Visited link:"), m_visited);
    m_over = colourButton(QStringLiteral("overColour"));
    form->addRow(QStringLiteral("Mouse over color:"), m_over);

    m_overBack = new QCheckBox(QStringLiteral("Colored background on mouse over"), this);
    m_overBack->setObjectName(QStringLiteral("overBackEnabled"));
    form->addRow(m_overBack);
    m_overBackLabel = new QLabel(QStringLiteral("Color:"), this);
    m_overBackLabel->setObjectName(QStringLiteral("overBackLabel"));
    m_overBackColour = colourButton(QStringLiteral("overBackColour"));
    m_overBackColour->setAccessibleName(QStringLiteral("Mouse over background color"));
    // The colour belongs to the tick box above it: indented under the box's text.
    auto* backRow = new QHBoxLayout;
    backRow->setContentsMargins(24, 0, 0, 0);
    backRow->setSpacing(12);
    backRow->addWidget(m_overBackLabel);
    backRow->addWidget(m_overBackColour);
    backRow->addStretch(1);
    form->addRow(backRow);

    m_underline = new QCheckBox(QStringLiteral("Underlined link"), this);
    m_underline->setObjectName(QStringLiteral("underline"));
    form->addRow(m_underline);

    m_preview = new LinkPreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Link preview"));
    row->addWidget(m_preview, 0, Qt::AlignTop);

    connect(m_overBack, &QCheckBox::toggled, this, &LinkSettingsPanel::ShowPreview);
    connect(m_underline, &QCheckBox::toggled, this, &LinkSettingsPanel::ShowPreview);
}

void LinkSettingsPanel::Prepare()
{
    const classSite& site = Context().Site();
    m_active->SetColour(site.LinkActiveColor);
    m_visited->SetColour(site.LinkVisitedColor);
    m_over->SetColour(site.LinkOverColor);
    m_overBackColour->SetColour(site.LinkOverBackColor);
    m_overBack->setChecked(site.LinkOverBackColorEnabled);
    m_underline->setChecked(site.LinkUnderline);
    // Called directly because setChecked emits toggled only on a change. Without this call, the
    // preview and the enabled states could be left from before.
    ShowPreview();
}

bool LinkSettingsPanel::Commit()
{
    classSite& site = Context().Site();
    site.LinkActiveColor = m_active->Colour();
    site.LinkVisitedColor = m_visited->Colour();
    site.LinkOverColor = m_over->Colour();
    site.LinkOverBackColorEnabled = m_overBack->isChecked();
    // The background colour is stored even while the option is off, so it comes back when the box
    // is ticked again.
    site.LinkOverBackColor = m_overBackColour->Colour();
    site.LinkUnderline = m_underline->isChecked();
    return true;
}

void LinkSettingsPanel::ShowPreview()
{
    const bool back = m_overBack->isChecked();
    // The label and colour are disabled, not hidden, while the box is unticked. The preview still
    // gets the colour but draws no background when back is false.
    m_overBackLabel->setEnabled(back);
    m_overBackColour->setEnabled(back);
    // The braced values follow the field order of LinkPreview::Look: active, visited, over,
    // background colour, background enabled, underline. Reordering Look's fields would pair them
    // wrongly.
    m_preview->SetLook({m_active->Colour(), m_visited->Colour(), m_over->Colour(), m_overBackColour->Colour(), back,
                        m_underline->isChecked()});
}

}  // namespace pagestead
