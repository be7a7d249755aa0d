#pragma once

// Panel 54: the table object's editor, the grid editor under two toolbars (editing, rows and
// columns, margin and borders; font, colours, link, merging and alignment) and two font
// boxes.

#include "platform/QtTextMeasurer.h"
#include "table/TableClipboard.h"
#include "table/TableModel.h"
#include "wizard/WizardPanel.h"

#include <QString>

#include <map>

class QComboBox;

namespace pagestead {

class TableGridView;
class VaButton;
class classObjTable;

class TablePanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit TablePanel(WizardContext& context, QWidget* parent = nullptr);
    ~TablePanel() override;

    // Loads the edited table into the grid editor; links no cell uses are dropped from the
    // object.
    void Prepare() override;
    // Stores the grid into the object; false, and nothing stored, when the user goes back to
    // narrow a table wider than its page cell.
    bool Commit() override;
    // Ctrl+B, Ctrl+I and Ctrl+L run Bold, Italic and Link when the button is enabled.
    bool HandleKey(QKeyEvent* event) override;
    // The edit field shown or hidden: Undo follows the cell being typed in.
    bool eventFilter(QObject* watched, QEvent* event) override;

    TableGridView* Grid() const { return m_grid; }
    TableModel& Model() { return m_model; }
    // The buttons by their keys: "Cut", "Copy", "Paste", "Undo", "AddRow", "AddCol",
    // "DelRow", "DelCol", "Margin", "BorderWidth", "BorderColor"; "Bold", "Italic",
    // "FColor", "BackColor", "Link", "MergeHor", "MergeVer", "UnMergeHor", "UnMergeVer",
    // "A_Top", "A_Middle", "A_Bottom", "Left", "Center", "Right".
    VaButton* Tool(const QString& key) const { return m_tools.at(key); }
    QComboBox* FontNames() const { return m_fontNames; }
    QComboBox* FontSizes() const { return m_fontSizes; }

private:
    // The system clipboard, as plain text.
    class SystemClipboard final : public TableClipboard {
    public:
        std::string Text() override;
        void SetText(const std::string& text) override;
    };

    classObjTable* Table();
    VaButton* AddTool(const QString& key, const QString& tip, int style);
    // Follows the current cell: its font, attributes and alignment, and what can be done
    // there.
    void UpdateToolbars();
    void Run(const QString& key);
    void AskMargin();
    void AskBorderWidth();
    // The colour dialog started at the colour; the chosen one is given to set, none when the
    // dialog is cancelled.
    void ChooseColour(std::int32_t current, void (TableModel::*set)(std::int32_t));
    void InsertLink();
    // A new font for the current cell (and the selected ones): the name and size of the
    // boxes, bold and italic as their buttons are pressed, nothing else.
    void ApplyFont();
    // A name or a size chosen or typed in the boxes.
    void FontBoxChosen();

    QtTextMeasurer m_measurer;
    SystemClipboard m_clipboard;
    TableModel m_model;
    TableGridView* m_grid = nullptr;  // a child, deleted before the model it shows
    QComboBox* m_fontNames = nullptr;
    QComboBox* m_fontSizes = nullptr;
    std::map<QString, VaButton*> m_tools;
    bool m_updating = false;        // the toolbars are being set from the current cell
    bool m_applyingChoice = false;  // a name or size chosen in the boxes is being applied
};

}  // namespace pagestead
