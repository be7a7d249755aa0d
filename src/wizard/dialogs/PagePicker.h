#pragma once

// frmPages, the page picker: a modal dialog "Page list" that shows the site map (a tree of
// its own, filled from the project's page records) and lets the user choose a page or the
// home page, for a link to a page of the site.

#include "wizard/core/SiteMap.h"

#include <QDialog>

#include <optional>
#include <string>

class QPushButton;
class QTreeWidgetItem;

namespace pagestead {

class classSite;
class SiteMapTreeView;

// The chosen node: its key (the link's target, "index" for the home page) and its full path
// (the text the link dialog shows, "Menu\Shop\Prices").
struct PickedPage {
    std::string Key;
    std::string FullPath;

    bool operator==(const PickedPage&) const = default;
};

class frmPages final : public QDialog {
    Q_OBJECT
public:
    frmPages(const classSite& site, QWidget* owner = nullptr);

    // Selects the node with the key, "index" for an empty key; an unknown key leaves the
    // selection as it is.
    void SetItem(const std::string& key);

    // The selected node, while it is a page or the home page; nothing otherwise.
    std::optional<PickedPage> Selected() const;

    SiteMapTreeView* Tree() const { return m_tree; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void SelectionChanged(QTreeWidgetItem* item);

    SiteMap m_map;
    SiteMapTreeView* m_tree = nullptr;
    QPushButton* m_ok = nullptr;
};

// Shows the picker over owner with the node of key selected; the chosen page after "&Ok",
// nothing after "&Cancel", Escape or closing the dialog.
std::optional<PickedPage> PickPage(QWidget* owner, const classSite& site, const std::string& key);

}  // namespace pagestead
