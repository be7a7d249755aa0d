#pragma once

#include "wizard/WizardPanel.h"

#include <array>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace pagestead {

class ModelCatalogue;

// Panel 4: the template chooser. One tree per menu type, filled once from the catalogue,
// the custom template first; the selected template's preview picture beside it.
class TemplatePanel final : public WizardPanel {
    Q_OBJECT
public:
    TemplatePanel(WizardContext& context, const ModelCatalogue& catalogue, QWidget* parent);
    void Prepare() override;
    bool Commit() override;
    // Ctrl+E, Ctrl+R and Space on the visible tree, while it has the focus.
    bool HandleKey(QKeyEvent* event) override;

    QTreeWidget* Tree(int structureType) const { return m_trees[structureType == 1 ? 1 : 0]; }
    QTreeWidget* VisibleTree();
    // The full path of a node: its folder's name, "\" and its own name; a root's own name.
    static std::string FullPath(const QTreeWidgetItem* item);
    // What the preview area shows: "picture", "none" (string 3001) or "folder".
    QString PreviewMode() const;

private:
    void FillTree(QTreeWidget* tree, int structureType, const ModelCatalogue& catalogue);
    void NodeClicked(QTreeWidgetItem* item);
    bool IsCustom(const QTreeWidgetItem* item) const;

    std::array<QTreeWidget*, 2> m_trees{};
    QStackedWidget* m_previewArea = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_noPreview = nullptr;
    QLabel* m_folderLine = nullptr;
    QString m_previewMode;
};

}  // namespace pagestead
