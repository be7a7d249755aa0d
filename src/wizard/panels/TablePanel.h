#pragma once

// Panel 54: the table object's editor, the grid editor under two toolbars (editing, rows and
// columns, margin and borders; font, colours, link, merging and alignment) and two font
// boxes.

#include "wizard/WizardPanel.h"

namespace pagestead {

class TableGridView;

class TablePanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit TablePanel(WizardContext& context, QWidget* parent = nullptr);
    ~TablePanel() override;

    void Prepare() override;
    bool Commit() override;

    TableGridView* Grid() const { return m_grid; }

private:
    TableGridView* m_grid = nullptr;
};

}  // namespace pagestead
