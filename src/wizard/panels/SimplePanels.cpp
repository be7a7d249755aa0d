/*
 * Builds four small panels: a welcome picture, the export folder box, the Save and Test buttons,
 * and the Advanced buttons that lead to other panels. Only ExportPanel reads and writes the site:
 * Prepare fills its box from the site's export folder, and Commit writes the box back. The other
 * three act only through their buttons, by calling into the main window or by emitting
 * PanelRequested.
 */
#include "wizard/panels/SimplePanels.h"

#include "controls/VaButton.h"
#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/Artwork.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/widgets/PanelWidgets.h"
#include "wizard/widgets/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace pagestead {

WelcomePanel::WelcomePanel(WizardContext& context, QWidget* parent) : WizardPanel(0, context, parent)
{
    auto* picture = new QLabel(this);
    picture->setAccessibleName(QStringLiteral("Pagestead Pro"));
    // The picture is built for the widget's device pixel ratio, so it matches the screen's pixel
    // density.
    picture->setPixmap(MenuTypePicture(false, true, devicePixelRatioF()));
    Body()->addSpacing(12);
    Body()->addWidget(picture, 0, Qt::AlignHCenter);
    Body()->addStretch(1);
}

ExportPanel::ExportPanel(WizardContext& context, QWidget* parent) : WizardPanel(8, context, parent)
{
    auto* card = Card(this);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 16, 18, 16);
    auto* folderLabel = new QLabel(QStringLiteral("Export folder:"), card);
    layout->addWidget(folderLabel);
    auto* row = new QHBoxLayout;
    m_folder = new QLineEdit(card);
    folderLabel->setBuddy(m_folder);
    m_folder->setObjectName(QStringLiteral("exportFolder"));
    SetTextFilter(m_folder, 2);
    VaButton* browse = BrowseButton(card);
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    Body()->addWidget(card);
    Body()->addStretch(1);
    // The folder dialog starts from whatever text is in the box. A cancelled choice returns an
    // empty string, and the box keeps its text.
    connect(browse, &VaButton::Click, this, [this] {
        const std::string folder =
            Context().Dialogs().BrowseForFolder(this, LoadText(3007), m_folder->text().toStdString());
        if (!folder.empty())
            m_folder->setText(QString::fromStdString(folder));
    });
}

void ExportPanel::Prepare()
{
    // The box is refilled from the site each time the panel is prepared, so any text left over
    // from an earlier visit that was never committed is replaced.
    m_folder->setText(QString::fromStdString(Context().Site().ExportFolder()));
}

// The text is stored as it stands and success is always reported, so leaving this panel is never
// blocked, even when the box is empty.
bool ExportPanel::Commit()
{
    Context().Site().SetExportFolder(m_folder->text().toStdString());
    return true;
}

SavePanel::SavePanel(WizardContext& context, PanelCallbacks callbacks, QWidget* parent)
    : WizardPanel(9, context, parent), m_callbacks(std::move(callbacks))
{
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    VaButton* save = BigButton(QStringLiteral("Save"), QStringLiteral("save"), this);
    VaButton* test = BigButton(QStringLiteral("Test"), QStringLiteral("test"), this);
    save->setObjectName(QStringLiteral("bigSave"));
    test->setObjectName(QStringLiteral("bigTest"));
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(test);
    row->addStretch(1);
    Body()->addSpacing(20);
    Body()->addLayout(row);
    Body()->addStretch(1);
    // Test opens index.html inside the export folder stored on the site, which is the value
    // ExportPanel last committed. For example, "/home/u/out" gives "/home/u/out/index.html".
    connect(save, &VaButton::Click, this, [this] { m_callbacks.saveData(); });
    connect(test, &VaButton::Click, this,
            [this] { m_callbacks.shellOpen(Context().Site().ExportFolder() + "/index.html"); });
}

AdvancedPanel::AdvancedPanel(WizardContext& context, QWidget* parent) : WizardPanel(13, context, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    VaButton* menu = BigButton(QStringLiteral("Menu style"), QStringLiteral("menu"), this);
    VaButton* links = BigButton(QStringLiteral("Links"), QStringLiteral("links"), this);
    menu->setObjectName(QStringLiteral("menuStyle"));
    links->setObjectName(QStringLiteral("links"));
    row->addStretch(1);
    row->addWidget(menu);
    row->addWidget(links);
    row->addStretch(1);
    Body()->addSpacing(20);
    Body()->addLayout(row);
    Body()->addStretch(1);
    // The panel does not switch itself: the numbers 80 and 81 go to whoever listens to
    // PanelRequested.
    connect(menu, &VaButton::Click, this, [this] { emit PanelRequested(80); });
    connect(links, &VaButton::Click, this, [this] { emit PanelRequested(81); });
}

}  // namespace pagestead
