#include "wizard/panels/ObjectPanels.h"

#include "objects/PageObject.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pagestead {

namespace {

constexpr int FIRST_OBJECT_PANEL = 50;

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
    return {
        CreateTextPanel(context, parent),      CreateImagePanel(context, parent),
        CreateFlashPanel(context, parent),     CreateVideoPanel(context, parent),
        CreateTablePanel(context, parent),     CreateImageBrowserPanel(context, parent),
        CreateSlideShowPanel(context, parent),
    };
}

}  // namespace pagestead
