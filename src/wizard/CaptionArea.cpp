/*
 * Builds the caption row's widgets and turns their clicks into CaptionArea's signals. The
 * constructor makes the title label and seven link-style buttons and puts them in one horizontal
 * layout, with the title taking all the stretch. BuildMenus then hangs the drop-down menus on the
 * two arrow buttons, so it can only run once m_saveArrow and m_testArrow exist. The Save button
 * and the "Save as" entry both raise SaveClicked, with false and true. The Test menu keeps its two
 * checkable entries exclusive by hand and reports the choice through TestModeChosen.
 */
#include "wizard/CaptionArea.h"

#include "controls/VaButton.h"
#include "util/Texts.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace pagestead {

namespace {

// Texts of this program beyond the Windows program's table.
constexpr int TEXT_SAVE_AS = 8010;
constexpr int TEXT_TEST_SITE = 8011;
constexpr int TEXT_TEST_PAGE = 8012;

// A flat, link-like button of the caption area.
VaButton* LinkButton(const QString& caption, QWidget* parent, int width)
{
    // Text width and text y are passed as 15 times the pixel figures: width 54 gives 810 and y 5
    // gives 75. The qint16 cast holds widths up to 2184, since 2184 * 15 = 32760.
    auto* button = new VaButton(parent);
    StyleButton(button, PAGE_COLOUR);
    button->SetXPStyle(false);
    button->SetUnderlineOver(true);
    button->SetTextDelta(0);
    button->SetCaption(caption);
    // Every caption button is 28 pixels high; only its width varies.
    button->setFixedSize(width, 28);
    button->SetTextWidth(static_cast<qint16>(width * 15));
    button->SetTextY(5 * 15);
    return button;
}

}  // namespace

// The widgets are children of parent, not of this QObject, and the layout is installed by whoever
// takes Layout(). This object is itself a child of parent and is destroyed with it.
CaptionArea::CaptionArea(QWidget* parent) : QObject(parent)
{
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 10, 0, 0);
    m_layout->setSpacing(2);
    m_title = new QLabel(parent);
    m_title->setObjectName(QStringLiteral("titleLine"));
    // The title takes the only stretch and sits at the bottom of the row, while the buttons after
    // it keep to the top.
    m_layout->addWidget(m_title, 1, Qt::AlignBottom);
    auto* help = LinkButton(QStringLiteral("Help"), parent, 54);
    m_save = LinkButton(QStringLiteral("Save"), parent, 50);
    m_saveArrow = LinkButton(QStringLiteral("\u25BE"), parent, 20);
    m_test = LinkButton(QStringLiteral("Test"), parent, 46);
    m_testArrow = LinkButton(QStringLiteral("\u25BE"), parent, 20);
    auto* minimise = LinkButton(QStringLiteral("\u2013"), parent, 32);
    m_close = LinkButton(QStringLiteral("\u2715"), parent, 32);
    help->setObjectName(QStringLiteral("help"));
    m_save->setObjectName(QStringLiteral("save"));
    m_test->setObjectName(QStringLiteral("test"));
    m_saveArrow->setToolTip(QStringLiteral("More save choices"));
    m_testArrow->setToolTip(QStringLiteral("More test choices"));
    minimise->setToolTip(QStringLiteral("Minimise"));
    m_close->setToolTip(QStringLiteral("Close"));
    // Only Help, Save, Test and the two arrows get the hand cursor. Minimise and close come after
    // a 14 pixel gap and keep the default cursor.
    for (VaButton* button : {help, m_save, m_saveArrow, m_test, m_testArrow}) {
        button->SetMouseIcon(QStringLiteral("CUR_Hand"));
        m_layout->addWidget(button, 0, Qt::AlignTop);
    }
    m_layout->addSpacing(14);
    m_layout->addWidget(minimise, 0, Qt::AlignTop);
    m_layout->addWidget(m_close, 0, Qt::AlignTop);
    // Must follow the creation of the arrow buttons, because BuildMenus connects to them.
    BuildMenus(parent);
    connect(help, &VaButton::Click, this, &CaptionArea::HelpClicked);
    connect(m_save, &VaButton::Click, this, [this] { emit SaveClicked(false); });
    connect(m_test, &VaButton::Click, this, &CaptionArea::TestClicked);
    connect(minimise, &VaButton::Click, this, &CaptionArea::MinimiseClicked);
    connect(m_close, &VaButton::Click, this, &CaptionArea::CloseClicked);
}

void CaptionArea::BuildMenus(QWidget* parent)
{
    // The menus belong to the top-level window, so they live as long as it does and can pop up
    // outside the caption row.
    auto* saveMenu = new QMenu(parent->window());
    saveMenu->addAction(QString::fromStdString(LoadText(TEXT_SAVE_AS)), this, [this] { emit SaveClicked(true); });
    auto* testMenu = new QMenu(parent->window());
    auto* testSite = testMenu->addAction(QString::fromStdString(LoadText(TEXT_TEST_SITE)));
    auto* testPage = testMenu->addAction(QString::fromStdString(LoadText(TEXT_TEST_PAGE)));
    // The two entries are not in an action group, so the lambdas below keep exactly one of them
    // ticked.
    for (QAction* action : {testSite, testPage})
        action->setCheckable(true);
    testSite->setChecked(true);
    // Triggering a checkable entry that is already ticked unticks it, so the chosen entry is
    // ticked again here.
    connect(testSite, &QAction::triggered, this, [this, testSite, testPage] {
        testSite->setChecked(true);
        testPage->setChecked(false);
        emit TestModeChosen(false);
    });
    connect(testPage, &QAction::triggered, this, [this, testSite, testPage] {
        testPage->setChecked(true);
        testSite->setChecked(false);
        emit TestModeChosen(true);
    });
    // Each menu opens just under the left edge of its arrow, mapped to screen coordinates.
    connect(m_saveArrow, &VaButton::Click, this,
            [this, saveMenu] { saveMenu->popup(m_saveArrow->mapToGlobal(QPoint(0, m_saveArrow->height()))); });
    connect(m_testArrow, &VaButton::Click, this,
            [this, testMenu] { testMenu->popup(m_testArrow->mapToGlobal(QPoint(0, m_testArrow->height()))); });
}

void CaptionArea::SetTitle(const QString& title)
{
    m_title->setText(title);
}

QString CaptionArea::Title() const
{
    return m_title->text();
}

}  // namespace pagestead
