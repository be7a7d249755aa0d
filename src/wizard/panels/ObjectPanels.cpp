#include "wizard/panels/ObjectPanels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pagestead {

namespace {

constexpr int FIRST_OBJECT_PANEL = 50;
constexpr int OBJECT_KINDS = 7;

}  // namespace

ObjectPanel::ObjectPanel(int kind, WizardContext& context, QWidget* parent)
    : WizardPanel(FIRST_OBJECT_PANEL + kind, context, parent)
{
    auto* note = new QLabel(tr("The editor of this object comes in a later version; the object stays as it is."), this);
    note->setObjectName(QStringLiteral("objectEditorNote"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    Body()->addWidget(note);
    Body()->addStretch(1);
}

std::vector<WizardPanel*> CreateObjectPanels(WizardContext& context, QWidget* parent)
{
    std::vector<WizardPanel*> panels;
    for (int kind = 0; kind < OBJECT_KINDS; ++kind)
        panels.push_back(new ObjectPanel(kind, context, parent));
    return panels;
}

}  // namespace pagestead
