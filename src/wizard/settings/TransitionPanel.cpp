/*
 * Edits the current page's transition effect and its delay in half seconds, using a list of 26
 * effects and a delay box. Prepare loads both from the page and Commit stores them. The preview
 * button writes a small HTML page to the preview folder and opens it through the injected opener,
 * reporting any failure through the message service. TransitionDuration and TransitionPreviewPage
 * build that page text apart from any widget.
 */
#include "wizard/settings/TransitionPanel.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "publish/TestBuild.h"
#include "util/Ansi.h"
#include "util/AtomicSave.h"
#include "util/ErrorLog.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/PanelWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <array>

namespace pagestead {

namespace {

// The row index is the stored effect number: row n is effect n.
constexpr std::array<const char*, 26> ENTRIES = {
    " 0 - None",
    " 1 - Fade",
    " 2 - Square in",
    " 3 - Square out",
    " 4 - Circle in",
    " 5 - Circle out",
    " 6 - Bottom to top",
    " 7 - Top to bottom",
    " 8 - Left to right",
    " 9 - Right to left",
    "10 - Vertical blind",
    "11 - Horizontal Blind",
    "12 - Horizontal checkerboard",
    "13 - Vertical checkerboard",
    "14 - Random Block ",
    "15 - Vertical Wipe in",
    "16 - Vertical Wipe out",
    "17 - Horizontal Wipe in",
    "18 - Horizontal Wipe out",
    "19 - Diagonal Top-Right",
    "20 - Diagonal Bottom-Right",
    "21 - Diagonal Top-Left",
    "22 - Diagonal Bottom-Left",
    "23 - Horizontal lines",
    "24 - Vertical lines",
    "25 - Random",
};

// 600 half seconds is 300 seconds.
constexpr int MAX_DELAY = 600;  // half seconds
constexpr int TWIPS_PER_PIXEL = 15;
constexpr std::uint32_t GREY_TEXT = 0x80000011;  // system colour 17

// The delay box: the value counts half seconds and is shown in seconds with one decimal,
// written with the locale's decimal separator when that is "," and with "." otherwise (the
// box takes only those two). A typed number is seconds; "," and "." both separate its
// decimals, and twice it, rounded with halves to even, is the value.
class DelayBox final : public NumberBox {
public:
    explicit DelayBox(QWidget* parent) : NumberBox(parent)
    {
        SetRange(0, MAX_DELAY);
        SetSingleStep(1);
        SetPageStep(10);
        SetValue(2);  // "1,0" until the panel is prepared
    }

protected:
    QString TextFromValue(int value) const override
    {
        // For example, value 3 gives 1.5, shown as "1.5", or as "1,5" in a locale that uses a
        // comma.
        QString text = QString::number(value / 2.0, 'f', 1);
        if (QLocale().decimalPoint() == QStringLiteral(","))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }
    // For example, "1.3" and "1,3" both give 2.6, which rounds to 3.
    int ValueFromText(const QString& text) const override { return RoundToInt(LeadingNumber(text) * 2.0); }
    bool AcceptsCharacter(QChar character) const override
    {
        // '.' is accepted on top of the base class's characters, so either separator can be typed
        // whatever the locale.
        return character == QLatin1Char('.') || NumberBox::AcceptsCharacter(character);
    }
};

}  // namespace

std::string TransitionDuration(int delay)
{
    // Delay 5 gives "2" plus ".5", so "2.5"; delay 4 gives "2".
    std::string duration = std::to_string(delay / 2);
    if (delay % 2 != 0)
        duration += ".5";
    return duration;
}

std::string TransitionPreviewPage(int entry, int delay, int picture, const std::filesystem::path& programFolder)
{
    std::string page = "<HTML>\r\n<HEAD>\r\n";
    const std::string duration = TransitionDuration(delay);
    std::string meta;
    // Entry 1 gives blendTrans; entries 2 to 25 give revealTrans with Transition = entry − 2, so
    // entry 8 gives Transition=6. Entry 0 or any other value writes no META line and no script.
    if (entry == 1)
        meta = "<META http-equiv=\"Page-Enter\" content=\"blendTrans(Duration=" + duration + ")\">";
    else if (entry >= 2 && entry <= 25)
        meta = "<META http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=" + duration +
               ",Transition=" + std::to_string(entry - 2) + ")\">";
    if (!meta.empty()) {
        // Not in the Windows program's page: today's browsers ignore Page-Enter, engine.js
        // reads the META line above it and plays the transition.
        const QUrl engine = QUrl::fromLocalFile(QString::fromStdString((programFolder / "Res" / "engine.js").string()));
        page += meta + "\r\n";
        page += "<SCRIPT SRC=\"" + engine.toString(QUrl::FullyEncoded).toStdString() + "\"></SCRIPT>\r\n";
    }
    page += "</HEAD>\r\n";
    page += "<BODY TOPMARGIN=\"0\" LEFTMARGIN=\"0\">\r\n";
    // The picture number, 0 or 1 from m_picture, selects between two image files.
    page += "<IMG SRC=\"" + programFolder.string() + "\\" + "Res" + "\\" + "VaPv" + std::to_string(picture) + ".jpg" +
            "\">\r\n";
    page += "</BODY>\r\n";
    page += "</HTML>";
    return page;
}

// Uses OpenInBrowser and the system temporary folder; the other constructor lets a caller supply
// both.
TransitionPanel::TransitionPanel(WizardContext& context, QWidget* parent)
    : TransitionPanel(context, OpenInBrowser, std::filesystem::temp_directory_path(), parent)
{
}

TransitionPanel::TransitionPanel(WizardContext& context, BrowserOpener openInBrowser,
                                 std::filesystem::path previewFolder, QWidget* parent)
    : WizardPanel(70, context, parent), m_openInBrowser(std::move(openInBrowser)),
      m_previewFolder(std::move(previewFolder))
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    Body()->addLayout(row, 1);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("transitions"));
    m_list->setAccessibleName(QStringLiteral("Page transition"));
    for (const char* entry : ENTRIES)
        m_list->addItem(QString::fromLatin1(entry));
    m_list->setFixedWidth(280);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    row->addWidget(m_list);

    auto* side = new QVBoxLayout;
    side->setSpacing(16);
    row->addLayout(side, 1);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_delay = new DelayBox(this);
    m_delay->setObjectName(QStringLiteral("delay"));
    m_delay->setFixedWidth(96);
    form->addRow(QStringLiteral("Delay [sec]:"), m_delay);
    side->addLayout(form);

    m_preview = CommandButton(this, QStringLiteral("Preview in browser"), QStringLiteral("previewInBrowser"),
                              VaButton::StylePush, QSize(150, 30));
    side->addWidget(m_preview);
    side->addStretch(1);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRowChanged reports -1 when no row is current; that case builds no preview.
        if (row >= 0)
            MakePreview();
    });
    connect(m_preview, &VaButton::Click, this, &TransitionPanel::PreviewInBrowser);
}

void TransitionPanel::Prepare()
{
    const classPage& page = Context().CurrentPage();
    m_delay->SetValue(page.MainEffectTime);
    // A stored value that names no entry shows "None".
    const int entry = page.MainEffect >= 0 && page.MainEffect < static_cast<int>(ENTRIES.size()) ? page.MainEffect : 0;
    // Setting the row that is already current emits no currentRowChanged, so MakePreview is called
    // directly. Either way each Prepare flips the picture once.
    if (m_list->currentRow() == entry)
        MakePreview();
    else
        m_list->setCurrentRow(entry);
}

bool TransitionPanel::Commit()
{
    m_delay->SyncTextWithScroll();
    classPage& page = Context().CurrentPage();
    // With no row selected, effect 0 is stored.
    page.MainEffect = static_cast<std::int16_t>(std::max(0, m_list->currentRow()));
    page.MainEffectTime = static_cast<std::int16_t>(m_delay->Value());
    return true;
}

std::filesystem::path TransitionPanel::PreviewPath() const
{
    // A fixed file name, overwritten by each preview.
    return m_previewFolder / "vape~1.htm";
}

void TransitionPanel::MakePreview()
{
    // The embedded browser of the Windows program loaded the page here; this build keeps
    // only the alternation, so that consecutive previews show different pictures.
    m_picture = 1 - m_picture;
}

void TransitionPanel::PreviewInBrowser()
{
    // Syncs the box before reading its value, so the page uses the number the box holds at that
    // moment.
    m_delay->SyncTextWithScroll();
    const std::filesystem::path path = PreviewPath();
    const std::string text =
        TransitionPreviewPage(std::max(0, m_list->currentRow()), m_delay->Value(), m_picture, ProgramFolder());
    ErrorInfo error;
    // The text plus a trailing CRLF is converted with Utf8ToAnsi and saved. A failed save fills
    // error and skips the browser.
    bool shown = SaveFileAtomically(path, Utf8ToAnsi(text + "\r\n"), error);
    if (shown) {
        std::string reason;
        shown = m_openInBrowser(path.string(), reason);
        if (!shown)
            error = ErrorInfo{ERR_FILE_ACCESS, reason};
    }
    if (!shown) {
        // The message shows the path, a blank line, text 12, then the error number and
        // description.
        Context().Messages().Show(path.string() + "\r\r" + LoadText(12) + "\r" +
                                      "Error: " + std::to_string(error.number) + " (" + error.description + ").",
                                  MessageService::Icon::Error);
    }
}

}  // namespace pagestead
