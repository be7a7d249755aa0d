#pragma once

#include "objects/PageObject.h"
#include "objects/classListItem.h"
#include "wizard/WizardPanel.h"

#include <QImage>
#include <QString>

#include <vector>

class QTreeWidget;

namespace pagestead {

class MessageService;
class VaButton;

// The picture of the selected row of a list panel, scaled to fit with its proportions kept
// and centred. The picture last shown is remembered: asking again for the same path shows
// it without reading the file. A file that cannot be read as a picture is reported with the
// warning icon (the path, two carriage returns, text 12, the error number and description)
// and leaves the preview empty.
class ListPreview final : public QWidget {
    Q_OBJECT
public:
    ListPreview(MessageService& messages, QWidget* parent);

    void Show(const std::string& path);
    void Clear();
    // The path of the picture shown; empty when none.
    QString ShownPath() const { return m_shown ? m_rememberedPath : QString(); }
    bool HasPicture() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MessageService& m_messages;
    // The picture last loaded, kept after Clear so that showing it again reads no file.
    QString m_rememberedPath;
    QImage m_remembered;
    bool m_shown = false;
};

// Panels 55 (image browser) and 56 (slide show): the object's list of pictures with "Add...",
// "Delete", "Move up", "Move down", "Cels options..." (55 only) and "Settings...", and the
// preview of the selected picture. The list lives in the panel until Ok commits it; the list
// buttons empty the object's HTMLCode at once, and what the settings and cell options
// dialogs confirmed stays in the object, since the settings dialog writes the object itself.
class ListPanel final : public WizardPanel {
    Q_OBJECT
public:
    ListPanel(int kind, WizardContext& context, QWidget* parent);

    void Prepare() override;
    bool Commit() override;

    QTreeWidget* List() const { return m_list; }
    ListPreview* Preview() const { return m_preview; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool IsGallery() const { return m_kind == OBJ_BROWSER; }
    // Draws the rows anew and selects row (none when out of range).
    void Redraw(int row);
    int SelectedRow() const;
    // The buttons and the preview follow the selected row.
    void SelectionChanged();
    // The object's cached HTML is dropped: the list it was made from has changed.
    void Touched();

    void Add();
    void Delete();
    void Move(int offset);
    void CellOptions();
    void Settings();

    int m_kind;
    // The rows: for a slide show only FileName is used; a gallery's entries keep their links.
    std::vector<classListItem> m_items;
    QTreeWidget* m_list = nullptr;
    VaButton* m_add = nullptr;
    VaButton* m_delete = nullptr;
    VaButton* m_moveUp = nullptr;
    VaButton* m_moveDown = nullptr;
    VaButton* m_cellOptions = nullptr;
    VaButton* m_settings = nullptr;
    ListPreview* m_preview = nullptr;
};

}  // namespace pagestead
