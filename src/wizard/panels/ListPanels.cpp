// Panels 55 and 56: the lists of pictures of an image browser and of a slide show, with the
// preview of the selected picture.

#include "wizard/panels/ListPanels.h"

#include "controls/VaButton.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjSlideShow.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/MessageService.h"
#include "util/PathHelpers.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardDialogs.h"
#include "wizard/panels/ObjectPanels.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace pagestead {

namespace {

// Fixed size of every button in the side column.
const QSize BUTTON_SIZE(130, 30);
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

ListPreview::ListPreview(MessageService& messages, QWidget* parent) : QWidget(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("preview"));
    setAccessibleName(QStringLiteral("Preview"));
    setMinimumSize(200, 150);
}

void ListPreview::Show(const std::string& path)
{
    const QString wanted = Text(path);
    // The file is read only when the path differs from the cached one or nothing is cached yet.
    // Asking again for the same path reuses the cached picture even if the file has since changed.
    if (wanted != m_rememberedPath || m_remembered.isNull()) {
        const std::string native = NativePath(path).string();
        QImageReader reader(QString::fromStdString(native));
        // Applies the file's orientation metadata, so rotated photos show upright.
        reader.setAutoTransform(true);
        QImage picture = reader.read();
        if (picture.isNull()) {
            const ErrorInfo error = PictureLoadFailure(native);
            // On failure the preview is emptied, but the old cached path and picture are kept for
            // a later request.
            Clear();
            m_messages.Show(FileErrorText(path, error), MessageService::Icon::Warning);
            return;
        }
        // The cache is updated only after a successful read.
        m_rememberedPath = wanted;
        m_remembered = std::move(picture);
    }
    m_shown = true;
    update();
}

void ListPreview::Clear()
{
    m_shown = false;
    update();
}

void ListPreview::paintEvent(QPaintEvent*)
{
    // The white background and the frame are drawn even with no picture. The picture fits the area
    // inside a 4-pixel margin and is centred. In a 208x158 widget the area is 200x150, and a
    // 400x200 picture becomes 200x100 with its top at 4 + (150 - 100) / 2 = 29.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_shown)
        return;
    const QRect area = rect().adjusted(4, 4, -4, -4);
    const QSize size = m_remembered.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - size.width()) / 2,
                       area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_remembered);
}

ListPanel::ListPanel(int kind, WizardContext& context, QWidget* parent)
    : WizardPanel(50 + kind, context, parent), m_kind(kind)
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setAccessibleName(QStringLiteral("Images"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList columns = {QStringLiteral("Name"), QStringLiteral("Path")};
    // Only the gallery gets the Title and Description columns.
    if (IsGallery())
        columns << QStringLiteral("Title") << QStringLiteral("Description");
    m_list->setHeaderLabels(columns);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 120);
    m_list->setColumnWidth(1, IsGallery() ? 170 : 260);
    if (IsGallery())
        m_list->setColumnWidth(2, 100);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // Each call creates a push button and stacks it in the side column in call order.
    const auto button = [&](const char* caption, const char* name) {
        VaButton* b = CommandButton(this, QString::fromLatin1(caption), QString::fromLatin1(name), VaButton::StylePush,
                                    BUTTON_SIZE);
        buttons->addWidget(b);
        return b;
    };
    m_add = button("Add...", "Add");
    m_delete = button("Delete", "Delete");
    buttons->addSpacing(6);
    m_moveUp = button("Move up", "MoveUp");
    m_moveDown = button("Move down", "MoveDown");
    buttons->addSpacing(6);
    // Without a gallery, m_cellOptions stays null, which is why it is checked before each use.
    if (IsGallery())
        m_cellOptions = button("Cels options...", "CelOptions");
    m_settings = button("Settings...", "Settings");
    buttons->addStretch(1);

    m_preview = new ListPreview(context.Messages(), this);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    Body()->addLayout(row, 1);
    Body()->addWidget(m_preview, 0, Qt::AlignHCenter);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &ListPanel::SelectionChanged);
    connect(m_add, &VaButton::Click, this, &ListPanel::Add);
    connect(m_delete, &VaButton::Click, this, &ListPanel::Delete);
    connect(m_moveUp, &VaButton::Click, this, [this] { Move(-1); });
    connect(m_moveDown, &VaButton::Click, this, [this] { Move(1); });
    if (m_cellOptions)
        connect(m_cellOptions, &VaButton::Click, this, &ListPanel::CellOptions);
    connect(m_settings, &VaButton::Click, this, &ListPanel::Settings);
    // With no rows yet, this sets every list button but "Add..." and "Settings..." to the disabled
    // state.
    SelectionChanged();
}

void ListPanel::Prepare()
{
    // The list is rebuilt from the object on every opening. Slide show paths become items with
    // empty title, description and link, and any other object leaves the list empty.
    m_items.clear();
    m_preview->Clear();
    PageObject* object = Context().EditedObject();
    if (auto* browser = dynamic_cast<classObjBrowser*>(object)) {
        m_items = browser->ListItem;
    } else if (auto* slideShow = dynamic_cast<classObjSlideShow*>(object)) {
        for (const std::string& path : slideShow->Images)
            m_items.push_back(classListItem{path, {}, {}, {}});
    }
    // Selecting the first row previews its picture through Redraw and SelectionChanged.
    Redraw(m_items.empty() ? -1 : 0);
    if (!m_items.empty())
        m_list->setFocus();
}

bool ListPanel::Commit()
{
    PageObject* object = Context().EditedObject();
    if (auto* browser = dynamic_cast<classObjBrowser*>(object)) {
        // A gallery takes the items whole; a slide show keeps only each FileName.
        browser->ListItem = m_items;
    } else if (auto* slideShow = dynamic_cast<classObjSlideShow*>(object)) {
        slideShow->Images.clear();
        for (const classListItem& item : m_items)
            slideShow->Images.push_back(item.FileName);
    } else {
        return true;
    }
    object->Filled = !m_items.empty();
    object->ReBuild = true;
    m_preview->Clear();
    return true;
}

void ListPanel::hideEvent(QHideEvent* event)
{
    m_preview->Clear();
    WizardPanel::hideEvent(event);
}

void ListPanel::Redraw(int row)
{
    // Signals are blocked so clearing and refilling does not call SelectionChanged for every item.
    // It runs once after unblocking.
    QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const classListItem& item : m_items) {
        QStringList texts = {Text(GetFileName(item.FileName)), Text(item.FileName)};
        if (IsGallery())
            texts << Text(item.Title) << Text(item.Description).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        m_list->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    // An out-of-range row, including -1, leaves nothing selected.
    if (row >= 0 && row < m_list->topLevelItemCount()) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        m_list->setCurrentItem(item);
        item->setSelected(true);
    }
    blocker.unblock();
    SelectionChanged();
}

int ListPanel::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // -1 when no row is selected. Rows are drawn from m_items in order, so the index also
    // addresses m_items.
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void ListPanel::SelectionChanged()
{
    const int row = SelectedRow();
    const bool any = row >= 0;
    // A button that cannot act looks disabled too, not only refuses the click.
    const auto enable = [](VaButton* button, bool enabled) {
        button->SetState(enabled ? VaButton::StateEnabled : VaButton::StateDisabled);
    };
    enable(m_delete, any);
    if (m_cellOptions)
        enable(m_cellOptions, any);
    // With three items and row 2 selected, "Move up" is enabled and "Move down" is not, since 3 <
    // 3 fails.
    enable(m_moveUp, any && row > 0);
    enable(m_moveDown, any && row + 1 < static_cast<int>(m_items.size()));
    if (any)
        m_preview->Show(m_items[static_cast<std::size_t>(row)].FileName);
    else
        m_preview->Clear();
}

void ListPanel::Touched()
{
    // The cached HTML is emptied at once, before and even without Commit.
    if (PageObject* object = Context().EditedObject())
        object->HTMLCode.clear();
}

void ListPanel::Add()
{
    const std::vector<std::string> chosen =
        Context().Dialogs().ShowOpenFiles(this, LoadText(3009) + "|*.bmp;*.dib;*.jpg;*.gif", LoadText(3008));
    if (chosen.empty())
        return;
    // The wait cursor covers appending and redrawing and is restored before focus returns to the
    // list.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const std::string& path : chosen)
        m_items.push_back(classListItem{path, {}, {}, {}});
    Touched();
    // The last picture added ends up selected.
    Redraw(static_cast<int>(m_items.size()) - 1);
    QApplication::restoreOverrideCursor();
    m_list->setFocus();
}

void ListPanel::Delete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // After a delete the selection goes back to the first row, not to a neighbour.
    m_items.erase(m_items.begin() + row);
    Touched();
    Redraw(m_items.empty() ? -1 : 0);
}

void ListPanel::Move(int offset)
{
    const int row = SelectedRow();
    const int other = row + offset;
    // Moving row 0 by -1 gives -1 and does nothing; moving the last row by +1 likewise.
    if (row < 0 || other < 0 || other >= static_cast<int>(m_items.size()))
        return;
    std::swap(m_items[static_cast<std::size_t>(row)], m_items[static_cast<std::size_t>(other)]);
    Touched();
    // The selection follows the moved item.
    Redraw(other);
}

void ListPanel::CellOptions()
{
    const int row = SelectedRow();
    auto* browser = dynamic_cast<classObjBrowser*>(Context().EditedObject());
    if (row < 0 || !browser)
        return;
    classListItem& item = m_items[static_cast<std::size_t>(row)];
    // The dialog works on copies, so a cancel leaves the item unchanged.
    std::string title = item.Title;
    std::string description = item.Description;
    if (!Context().Dialogs().EditCellOptions(this, title, description, browser->CreatePopUp))
        return;
    item.Title = std::move(title);
    item.Description = std::move(description);
    Touched();
    Redraw(row);
}

void ListPanel::Settings()
{
    PageObject* object = Context().EditedObject();
    bool confirmed = false;
    if (auto* browser = dynamic_cast<classObjBrowser*>(object))
        confirmed = Context().Dialogs().EditImageBrowser(this, *browser);
    else if (auto* slideShow = dynamic_cast<classObjSlideShow*>(object))
        confirmed = Context().Dialogs().EditSlideShow(this, *slideShow);
    // The HTML is dropped only when a dialog was confirmed.
    if (confirmed)
        Touched();
}

// The two factories differ only in the kind passed, which picks the gallery layout or the slide
// show layout.
WizardPanel* CreateImageBrowserPanel(WizardContext& context, QWidget* parent)
{
    return new ListPanel(OBJ_BROWSER, context, parent);
}

WizardPanel* CreateSlideShowPanel(WizardContext& context, QWidget* parent)
{
    return new ListPanel(OBJ_SLIDESHOW, context, parent);
}

}  // namespace pagestead
