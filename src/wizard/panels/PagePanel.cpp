#include "wizard/panels/PagePanel.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "objects/PageObject.h"
#include "wizard/WizardContext.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pagestead {

namespace {

const char* const OBJECT_KINDS[7] = {"Text",  "Image",         "Flash animation", "Video/Sound",
                                     "Table", "Image browser", "Slide show"};

}  // namespace

PagePanel::PagePanel(WizardContext& context, QWidget* parent) : WizardPanel(7, context, parent)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 16, 18, 16);
    m_currentPage = new QLabel(card);
    m_currentPage->setObjectName(QStringLiteral("currentPage"));
    m_currentPage->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_objects = new QLabel(card);
    m_objects->setWordWrap(true);
    m_transition = CommandButton(QStringLiteral("Page Transition"), card, 150);
    m_transition->setObjectName(QStringLiteral("pageTransition"));
    layout->addWidget(m_currentPage);
    layout->addWidget(m_objects);
    layout->addSpacing(8);
    layout->addWidget(m_transition);
    Body()->addWidget(card);
    Body()->addStretch(1);
    connect(m_transition, &VaButton::Click, this, [this] { emit PanelRequested(70); });
}

void PagePanel::Prepare()
{
    classSite& site = Context().Site();
    classPage& page = Context().CurrentPage();
    // The page's title preceded by the titles of its levels, up to the menu root.
    std::string path = page.Title;
    std::string parent = page.Parent;
    for (int depth = 0; depth < 8 && !parent.empty() && parent != "Menu"; ++depth) {
        const classPage* level = site.Pages.Find(parent);
        if (!level)
            break;
        path = level->Title + "\\" + path;
        parent = level->Parent;
    }
    m_currentPage->setText(QStringLiteral("Current page: ") + QString::fromStdString(path));
    QStringList objects;
    for (const PageObject& object : page.Objects)
        if (object.Filled && object.ObjType() >= 0 && object.ObjType() < 7)
            objects << QString::fromLatin1(OBJECT_KINDS[object.ObjType()]);
    m_objects->setText(objects.isEmpty()
                           ? QStringLiteral("This page has no objects yet.")
                           : QStringLiteral("Objects on this page: ") + objects.join(QStringLiteral(", ")));
    m_transition->SetCaption(page.MainEffect == 0 ? QStringLiteral("Page Transition")
                                                  : QStringLiteral("Page Transition \u2713"));
}

QString PagePanel::CurrentPageLine() const
{
    return m_currentPage->text();
}

}  // namespace pagestead
