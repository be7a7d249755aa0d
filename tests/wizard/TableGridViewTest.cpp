// The table editor's grid view driven by the mouse and the keyboard, offscreen, over a
// table model that measures with Qt.
#include "WizardFixture.h"

#include "platform/PlatformFonts.h"
#include "platform/QtColour.h"
#include "support/TableGrids.h"
#include "table/TableModel.h"
#include "wizard/panels/TableGridView.h"

#include <QAccessible>
#include <QApplication>
#include <QPaintEngine>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace pagestead;
using namespace pagestead::test;

namespace {

const std::string SIZE_LIMIT = "warning: Maximum size of table has been reached!";

// A table editor in a window between two buttons, shown and active.
class Editor {
public:
    explicit Editor(const TableGrid& grid, QSize size = {520, 300})
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("Before"), &window);
        view = new TableGridView(model, &window);
        after = new QPushButton(QStringLiteral("After"), &window);
        layout->addWidget(before);
        layout->addWidget(view);
        layout->addWidget(after);
        view->setFixedSize(size);
        model.MaxFrameWidth = 30000;
        Load(grid);
        window.show();
        window.activateWindow();
    }

    bool Ready() { return QTest::qWaitForWindowActive(&window); }

    void Load(const TableGrid& grid)
    {
        test::Load(model, grid);
        model.DrawAll(false);
    }

    // Gives a cell a text as if typed, and leaves it.
    void Put(int row, int col, const std::string& text)
    {
        model.BeginEdit(row, col);
        model.ChangeFieldText(text, 0);
        model.GetData();
        model.BeginEdit(0, 0, false);
    }

    const TableGrid& G() const { return model.Grid(); }
    const TableCell& Cell(int row, int col) const { return G().Cell(row, col); }
    CellPos Current() const { return {model.CurRow(), model.CurCol()}; }
    QTextEdit* Field() const { return view->EditField(); }

    // Viewport points: of a point of the surface (twips), the middle of a plain cell, and
    // the pixel that shows a column's right edge or a row's bottom edge.
    QPoint At(int x, int y) const { return view->ViewportPoint(x, y); }
    QPoint Middle(int row, int col) const
    {
        return At((G().ColEdges[col] + G().ColEdges[col + 1]) / 2, (G().RowEdges[row] + G().RowEdges[row + 1]) / 2);
    }

    void Click(QPoint at) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at); }
    void Press(QPoint at) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at); }
    void Move(QPoint at) { QTest::mouseMove(view->viewport(), at); }
    void Release(QPoint at) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at); }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }

    // Keys to the widget that has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Characters typed at once, as an input method sends them (a character beyond 16 bits).
    void TypeAtOnce(const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, text, {});
    }

    // The viewport as shown, and its own drawing without the edit field.
    QImage Picture() const { return view->viewport()->grab().toImage(); }
    QImage Surface() const
    {
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        view->viewport()->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    }
    Qt::CursorShape Pointer() const { return view->viewport()->cursor().shape(); }

    QtTextMeasurer measurer;
    RecordingMessages messages;
    FakeClipboard clipboard;
    TableModel model{measurer, messages, clipboard};
    QWidget window;
    QPushButton* before = nullptr;
    TableGridView* view = nullptr;
    QPushButton* after = nullptr;
};

int Px(int twips)
{
    return twips / 15;
}

// The grid's selection row by row: "#" for a selected cell, "." for another; rows end
// with "/".
std::string Selected(const Editor& editor)
{
    std::string picture;
    for (int r = 0; r < editor.G().Rows(); ++r) {
        for (int c = 0; c < editor.G().Cols(); ++c)
            picture += editor.Cell(r, c).Selected ? '#' : '.';
        picture += '/';
    }
    return picture;
}

// The extent of the pixels in a rectangle of a picture that are not the background colour.
QRect Ink(const QImage& picture, const QRect& area, QColor background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The colours that occur in a rectangle of a picture.
QSet<QRgb> Colours(const QImage& picture, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
}

QRgb Rgb(std::int32_t colour)
{
    return ToQColor(colour).rgb() & 0xFFFFFF;
}

// Every key pressed that reaches the watched object, its children's keys that they passed on
// included.
class KeyWatcher final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

// A 96 dpi paint device that draws nothing and keeps every text drawn on it, whether or not
// a clip would hide it, with the point (device pixels) where it was drawn.
class TextRecorder final : public QPaintDevice {
public:
    struct Drawn {
        QString text;
        QPoint at;
    };

    explicit TextRecorder(QSize size) : m_size(size) {}
    ~TextRecorder() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Drawn>& Texts() const { return m_engine.texts; }
    QStringList Strings() const
    {
        QStringList strings;
        for (const Drawn& drawn : m_engine.texts)
            strings << drawn.text;
        return strings;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            texts.push_back({item.text(), transform.map(p).toPoint()});
        }
        Type type() const override { return User; }

        QTransform transform;
        std::vector<Drawn> texts;
    };
    mutable Engine m_engine;
    QSize m_size;
};

}  // namespace

class TableGridViewTest : public QObject {
    Q_OBJECT
private slots:
    void clickingACoveredCellEditsItsMasterWithTheCaretAtThePoint();
    void rowsGrowWithEachWrappedLineAndStayTallAfterDeleting();
    void typingKeepsTheModelsByteOffsetsForAccentsAndEmoji();
    void aChangeTheSizeLimitRefusesShowsTheModelsTextAgain();
    void tabFromTheLastCellAppendsARowWithinTheSizeLimit();
    void arrowsMoveTheCaretInsideTheTextAndTheCellAtItsEnds();
    void upAndDownMoveBetweenLinesThenBetweenCells();
    void aStoredLoneLineFeedOrReturnKeepsTheCaretInStep();
    void cutCopyPasteAndUndoKeysGoThroughTheModel();
    void clipboardKeysWorkOnTheSelectedCellsWhileTheFieldIsHidden();
    void aDraggedColumnBorderHaltsAtTheNarrowestTextWidth();
    void aDraggedRowBorderNeverCutsIntoTheRowsTexts();
    void aBorderReleasedPastTheSizeLimitShowsTheMessageAndChangesNothing();
    void altShiftArrowsSizeTheCurrentColumnAndRowAPixelAtATime();
    void thePointerShowsBordersLinksAndTheTable();
    void dragSelectingInvertsTheCellsAndShiftArrowsExtendIt();
    void shiftArrowsAtTheTextsEndSelectCellsFromTheKeyboard();
    void theGroundIsThePageCellsColourThenHatchedAndBarsCoverTheBorderWidth();
    void onlyTheCellsThatAnUpdateReachesAreDrawn();
    void aCellsLinesEndAtEveryBreakWithoutTheirCarriageReturns();
    void withoutBordersTheEdgesAreDottedLines();
    void linesAndTheEditFieldStandWhereTheirAlignmentPutsThem();
    void scrollBarsAppearForALargeTableAndTheFieldIsScrolledIntoView();
    void theKeyboardEntersTheGridStartsEditingAndLeavesItWithCtrlTab();
    void screenReadersHearTheCurrentCell();
    void screenReadersHearTheSelectedRange();
};

void TableGridViewTest::clickingACoveredCellEditsItsMasterWithTheCaretAtThePoint()
{
    TableGrid grid = Grid(2, 3);
    grid.Cell(0, 0).SizeHor = 2;
    grid.Cell(0, 0).SizeVer = 2;
    grid.MarkRectangle(0, 0);
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.Put(0, 0, "\xC3\xA9t\xC3\xA9");  // "été": two bytes for each é
    QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);

    editor.Click(editor.Middle(1, 1));
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    QVERIFY(editor.model.Field().Shown);
    QVERIFY(editor.Field()->isVisible());
    QVERIFY(editor.Field()->hasFocus());
    QCOMPARE(editor.Field()->toPlainText(), QStringLiteral("\u00E9t\u00E9"));
    QCOMPARE(toolBar.size(), 1);
    QCOMPARE(toolBar.front(), (QVariantList{0, 0}));
    // The field over the master's text: left at its edge, the margin and one pixel, as wide
    // as its text, one line high.
    const TableCell& master = editor.Cell(0, 0);
    QCOMPARE(editor.Field()->geometry(),
             QRect(editor.At(75 + 15, 75 + 15), QSize(Px(2730 - 150 - 15), Px(master.LineHeight))));
    // The caret at the character nearest to the point: a click right of the text puts it
    // at the end, 5 bytes in; one just right of the first letter after it, 2 bytes in.
    QCOMPARE(editor.model.Field().SelStart, std::size_t{5});
    const QFontMetrics metrics(editor.Field()->font());
    editor.Click(editor.At(90, 105) + QPoint(metrics.horizontalAdvance(QStringLiteral("\u00E9")) + 1, 0));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{2});
    QCOMPARE(editor.Field()->textCursor().position(), 1);
}

void TableGridViewTest::rowsGrowWithEachWrappedLineAndStayTallAfterDeleting()
{
    Editor editor(Grid(1, 3));  // one row of 405 twips: the margins, a grid line and one line
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 1));
    const int lineHeight = editor.Cell(0, 1).LineHeight;
    QCOMPARE(lineHeight, editor.measurer.LineHeightTwips(editor.Cell(0, 1).Font));
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    int lines = 1;
    for (const QChar c : text) {
        editor.Type(QString(c));
        const int now = editor.Cell(0, 1).LineCount;
        QVERIFY2(now == lines || now == lines + 1, qPrintable(QStringLiteral("%1 lines after %2").arg(now).arg(lines)));
        lines = now;
        QCOMPARE(int(editor.G().RowEdges[1]), std::max(405, 2 * 75 + 15 + lineHeight * lines));
        QCOMPARE(editor.Field()->height(), Px(lineHeight * lines));
    }
    QVERIFY(lines >= 3);
    QCOMPARE(editor.model.Field().Text, text.toStdString());
    const int grown = editor.G().RowEdges[1];

    editor.Key(Qt::Key_A, Qt::ControlModifier);
    editor.Key(Qt::Key_Delete);
    QCOMPARE(editor.model.Field().Text, std::string());
    QCOMPARE(int(editor.Cell(0, 1).LineCount), 1);
    QCOMPARE(int(editor.G().RowEdges[1]), grown);
    QCOMPARE(editor.Field()->height(), Px(lineHeight));
    editor.Click(editor.Middle(0, 0));
    QCOMPARE(int(editor.G().RowEdges[1]), grown);
    QCOMPARE(editor.Cell(0, 1).Text, std::string());
}

void TableGridViewTest::typingKeepsTheModelsByteOffsetsForAccentsAndEmoji()
{
    Editor editor(Grid(1, 2, 2730));
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 0));
    editor.Type(QStringLiteral("a"));
    editor.TypeAtOnce(QStringLiteral("\u00F1"));
    editor.TypeAtOnce(QString::fromUtf8("\xF0\x9F\x98\x80"));
    editor.Type(QStringLiteral("b"));
    QCOMPARE(editor.model.Field().Text, std::string("a\xC3\xB1\xF0\x9F\x98\x80"
                                                    "b"));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{8});
    editor.Key(Qt::Key_Left);
    QCOMPARE(editor.model.Field().SelStart, std::size_t{7});
    editor.Key(Qt::Key_Left);
    QCOMPARE(editor.model.Field().SelStart, std::size_t{3});
    editor.Type(QStringLiteral("x"));
    QCOMPARE(editor.model.Field().Text, std::string("a\xC3\xB1x\xF0\x9F\x98\x80"
                                                    "b"));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{4});
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(editor.model.Field().SelStart, std::size_t{4});
    QCOMPARE(editor.model.Field().SelLength, std::size_t{4});
    editor.Key(Qt::Key_Return);
    QCOMPARE(editor.model.Field().Text, std::string("a\xC3\xB1x\r\nb"));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{6});  // after the CR LF
    QCOMPARE(int(editor.Cell(0, 0).LineCount), 2);
    // Leaving the cell commits the text as typed.
    editor.Key(Qt::Key_Tab);
    QCOMPARE(editor.Cell(0, 0).Text, std::string("a\xC3\xB1x\r\nb"));
}

void TableGridViewTest::aChangeTheSizeLimitRefusesShowsTheModelsTextAgain()
{
    TableGrid grid = Grid(2, 1);
    grid.RowEdges = {0, 405, 29995};  // no room for a second line in the first row
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 0));
    for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyz")) {
        editor.Type(QString(c));
        if (!editor.messages.shown.empty())
            break;
    }
    QCOMPARE(editor.messages.TextsWithIcons(), std::vector<std::string>{SIZE_LIMIT});
    const std::string kept = editor.model.Field().Text;
    QVERIFY(!kept.empty() && kept.size() < 26);
    QCOMPARE(editor.Field()->toPlainText().toStdString(), kept);
    QCOMPARE(int(editor.Cell(0, 0).LineCount), 1);
    QCOMPARE(editor.G().RowEdges, (std::vector<std::int16_t>{0, 405, 29995}));
    // Typing goes on where it was.
    editor.Key(Qt::Key_Backspace);
    QCOMPARE(editor.model.Field().Text, kept.substr(0, kept.size() - 1));
    QCOMPARE(editor.Field()->toPlainText().toStdString(), kept.substr(0, kept.size() - 1));
}

void TableGridViewTest::tabFromTheLastCellAppendsARowWithinTheSizeLimit()
{
    {
        Editor editor(Grid(2, 2));
        QVERIFY(editor.Ready());
        QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);
        editor.Click(editor.Middle(1, 1));
        editor.Type(QStringLiteral("last"));
        editor.Key(Qt::Key_Tab);
        QCOMPARE(editor.model.Rows(), 3);
        QCOMPARE(editor.G().RowEdges, (std::vector<std::int16_t>{0, 405, 810, 1215}));
        QCOMPARE(editor.Current(), (CellPos{2, 0}));
        QCOMPARE(editor.Cell(1, 1).Text, std::string("last"));
        QVERIFY(editor.Field()->isVisible());
        QVERIFY(editor.Field()->hasFocus());
        QCOMPARE(editor.Field()->geometry().topLeft(), editor.At(90, 810 + 90));
        QCOMPARE(toolBar.last(), (QVariantList{2, 0}));
        QVERIFY(editor.messages.shown.empty());
    }
    {
        TableGrid grid = Grid(2, 2);
        grid.RowEdges = {0, 405, 29700};  // a row as high as the last one would pass 30000 twips
        Editor editor(grid);
        QVERIFY(editor.Ready());
        editor.Click(editor.At(2000, 600));
        QCOMPARE(editor.Current(), (CellPos{1, 1}));
        editor.Type(QStringLiteral("kept"));
        editor.Key(Qt::Key_Tab);
        QCOMPARE(editor.messages.TextsWithIcons(), std::vector<std::string>{SIZE_LIMIT});
        QCOMPARE(editor.model.Rows(), 2);
        QCOMPARE(editor.Current(), (CellPos{1, 1}));
        QVERIFY(editor.Field()->isVisible());
        QVERIFY(editor.Field()->hasFocus());
        editor.Type(QStringLiteral("!"));
        QCOMPARE(editor.model.Field().Text, std::string("kept!"));
    }
}

void TableGridViewTest::arrowsMoveTheCaretInsideTheTextAndTheCellAtItsEnds()
{
    Editor editor(Grid(2, 3));
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 1));
    editor.Type(QStringLiteral("abc"));
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CellPos cell;
        std::size_t caret;
    };
    const Step steps[] = {
        {Qt::Key_Left, {}, {0, 1}, 2},                    // inside the text: the caret moves
        {Qt::Key_Right, {}, {0, 1}, 3},                   // to the end, still in the cell
        {Qt::Key_Right, {}, {0, 2}, 0},                   // at the end: the next cell
        {Qt::Key_Right, {}, {1, 0}, 0},                   // an empty text: its end, the next row
        {Qt::Key_Left, {}, {0, 2}, 0},                    // at the start: the previous cell
        {Qt::Key_Left, {}, {0, 1}, 0},                    // its caret at the start too
        {Qt::Key_Left, {}, {0, 0}, 0},                    // over a text without reading it
        {Qt::Key_Left, {}, {0, 0}, 0},                    // the first cell: no move
        {Qt::Key_Tab, {}, {0, 1}, 0},                     // Tab: the next cell
        {Qt::Key_End, {}, {0, 1}, 3},                     // other keys are the field's
        {Qt::Key_Tab, Qt::ShiftModifier, {0, 0}, 0},      // Shift+Tab: the previous cell
        {Qt::Key_Backtab, Qt::ShiftModifier, {0, 0}, 0},  // and not out of the first one
    };
    int i = 0;
    for (const Step& step : steps) {
        editor.Key(step.key, step.modifiers);
        const QByteArray what = QByteArray::number(i++);
        QVERIFY2(editor.Current() == step.cell, what);
        QVERIFY2(editor.model.Field().Shown, what);
        QVERIFY2(editor.model.Field().SelStart == step.caret, what);
        QVERIFY2(editor.Field()->hasFocus(), what);
    }
    QCOMPARE(editor.Cell(0, 1).Text, std::string("abc"));
    // Shift+Tab in the first cell has nowhere to go: the caret stays where it was.
    editor.Type(QStringLiteral("xy"));
    editor.Key(Qt::Key_Left);
    editor.Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{1});
    QCOMPARE(editor.Field()->textCursor().position(), 1);
}

void TableGridViewTest::upAndDownMoveBetweenLinesThenBetweenCells()
{
    Editor editor(Grid(3, 2));
    QVERIFY(editor.Ready());
    // A hard break in one cell, a text wrapped at the cell's width in the other. The two
    // hard-broken lines are alike, so that Up from the end of the second lands at the end
    // of the first.
    editor.Click(editor.Middle(1, 0));
    editor.Type(QStringLiteral("one"));
    editor.Key(Qt::Key_Return);
    editor.Type(QStringLiteral("one"));
    QCOMPARE(int(editor.Cell(1, 0).LineCount), 2);
    QCOMPARE(editor.model.Field().SelStart, std::size_t{8});
    editor.Key(Qt::Key_Up);
    QCOMPARE(editor.Current(), (CellPos{1, 0}));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{3});
    editor.Key(Qt::Key_Up);
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    editor.Key(Qt::Key_Down);
    QCOMPARE(editor.Current(), (CellPos{1, 0}));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{0});
    editor.Key(Qt::Key_Down);
    QCOMPARE(editor.Current(), (CellPos{1, 0}));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{5});  // the second line's start, after the CR LF
    editor.Key(Qt::Key_Down);
    QCOMPARE(editor.Current(), (CellPos{2, 0}));
    editor.Key(Qt::Key_Down);  // the last row: the key is the field's
    QCOMPARE(editor.Current(), (CellPos{2, 0}));

    editor.Click(editor.Middle(1, 1));
    editor.Type(QStringLiteral("alpha beta gamma delta"));
    QVERIFY(editor.Cell(1, 1).LineCount >= 2);
    editor.Key(Qt::Key_Up);  // from the wrapped last line to the line above it
    QCOMPARE(editor.Current(), (CellPos{1, 1}));
    editor.Key(Qt::Key_Home);
    editor.Key(Qt::Key_PageUp);
    QCOMPARE(editor.model.Field().SelStart, std::size_t{0});
    editor.Key(Qt::Key_Up);
    QCOMPARE(editor.Current(), (CellPos{0, 1}));
}

void TableGridViewTest::aStoredLoneLineFeedOrReturnKeepsTheCaretInStep()
{
    for (const char* stored : {"ab\ncd", "ab\rcd"}) {
        TableGrid grid = Grid(1, 2, 1365, 700);
        grid.Cell(0, 1).Text = stored;  // as an imported or hand-edited project may hold it
        grid.Cell(0, 1).LineCount = 2;
        Editor editor(grid);
        QVERIFY(editor.Ready());
        editor.Click(editor.At(1365 + 90, 90 + 15));  // before the first letter
        QCOMPARE(editor.Current(), (CellPos{0, 1}));
        QCOMPARE(editor.model.Field().SelStart, std::size_t{0});
        QCOMPARE(editor.Field()->toPlainText(), QStringLiteral("ab\ncd"));
        QCOMPARE(editor.model.Field().Text, std::string("ab\r\ncd"));
        editor.Key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(editor.model.Field().SelStart, std::size_t{6});
        // Left from the end moves the caret, not to the cell before.
        editor.Key(Qt::Key_Left);
        QCOMPARE(editor.Current(), (CellPos{0, 1}));
        QCOMPARE(editor.model.Field().SelStart, std::size_t{5});
        editor.Key(Qt::Key_Left);
        editor.Key(Qt::Key_Left);  // over the break, to the end of the first line
        QCOMPARE(editor.model.Field().SelStart, std::size_t{2});
        QCOMPARE(editor.Field()->textCursor().position(), 2);
        editor.Type(QStringLiteral("!"));
        QCOMPARE(editor.model.Field().Text, std::string("ab!\r\ncd"));
        editor.Key(Qt::Key_Tab);
        QCOMPARE(editor.Cell(0, 1).Text, std::string("ab!\r\ncd"));
    }
}

void TableGridViewTest::cutCopyPasteAndUndoKeysGoThroughTheModel()
{
    Editor editor(Grid(1, 2, 2730));
    QVERIFY(editor.Ready());
    editor.clipboard.Content = "x\ty";
    editor.Click(editor.Middle(0, 0));
    editor.Type(QStringLiteral("ab"));
    editor.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.model.Field().Text, std::string("abx   y"));  // each tab as three spaces
    QCOMPARE(editor.Field()->toPlainText(), QStringLiteral("abx   y"));
    QCOMPARE(editor.model.Field().SelStart, std::size_t{7});
    editor.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.model.Field().Text, std::string("ab"));
    QCOMPARE(editor.Field()->toPlainText(), QStringLiteral("ab"));
    editor.Key(Qt::Key_Left, Qt::ShiftModifier);
    editor.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(editor.clipboard.Content, std::string("b"));
    editor.Key(Qt::Key_Home);
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    editor.Key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor.clipboard.Content, std::string("a"));
    QCOMPARE(editor.model.Field().Text, std::string("b"));
    QCOMPARE(editor.Field()->toPlainText(), QStringLiteral("b"));
}

void TableGridViewTest::clipboardKeysWorkOnTheSelectedCellsWhileTheFieldIsHidden()
{
    Editor editor(Grid(2, 3));
    QVERIFY(editor.Ready());
    editor.Put(0, 0, "ab");
    editor.Put(0, 1, "cd");
    editor.Put(1, 2, "ef");
    editor.Click(editor.Middle(0, 0));
    editor.Key(Qt::Key_End);
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string("##./.../"));
    QVERIFY(!editor.model.Field().Shown);
    QVERIFY(editor.view->hasFocus());
    QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);

    const std::string cells = "ab\tcd\t\r\n\r\n";  // a CR LF for the row without a selected cell too
    editor.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(editor.clipboard.Content, cells);
    editor.clipboard.Content = "new";
    editor.Key(Qt::Key_V, Qt::ControlModifier);  // no field to paste into: nothing changes
    QCOMPARE(editor.Cell(0, 0).Text, std::string("ab"));
    QVERIFY(!editor.model.Field().Shown);
    QCOMPARE(toolBar.size(), 0);

    editor.Key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor.clipboard.Content, cells);
    QCOMPARE(editor.Cell(0, 0).Text, std::string());
    QCOMPARE(editor.Cell(0, 1).Text, std::string());
    QCOMPARE(editor.Cell(1, 2).Text, std::string("ef"));
    QVERIFY(editor.model.UndoAvailable());
    QCOMPARE(toolBar.size(), 1);  // the toolbars offer the undo
    QCOMPARE(toolBar.last(), (QVariantList{0, 0}));

    editor.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.Cell(0, 0).Text, std::string("ab"));
    QCOMPARE(editor.Cell(0, 1).Text, std::string("cd"));
    QVERIFY(!editor.model.UndoAvailable());
    QCOMPARE(toolBar.size(), 2);
    QCOMPARE(toolBar.last(), (QVariantList{0, 0}));
    QVERIFY(editor.view->hasFocus());
}

void TableGridViewTest::aDraggedColumnBorderHaltsAtTheNarrowestTextWidth()
{
    Editor editor(Grid(2, 3));
    QVERIFY(editor.Ready());
    editor.Put(1, 0, "x");
    const QPoint edge = editor.At(1365, 600);  // column 0's right edge in row 1
    editor.Move(edge);
    QCOMPARE(editor.Pointer(), Qt::SizeHorCursor);
    editor.Press(edge);
    QCOMPARE(editor.Current(), (CellPos{1, 0}));
    QVERIFY(!editor.model.Field().Shown);
    editor.Move(editor.At(900, 600));
    QCOMPARE(editor.view->DragLine(), std::optional<int>(900));
    // The feedback: a dashed grey line from the top to the bottom of the table.
    QVERIFY(Colours(editor.Picture(), QRect(editor.At(900, 0), editor.At(900, 810))).contains(0x808080));
    editor.Move(editor.At(150, 600));
    QCOMPARE(editor.view->DragLine(), std::optional<int>(300 + 2 * 75 + 15));
    QVERIFY(Colours(editor.Picture(), QRect(editor.At(465, 0), editor.At(465, 810))).contains(0x808080));
    QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);
    editor.Release(editor.At(150, 600));
    QCOMPARE(toolBar.size(), 1);  // the toolbars offer the undo
    QVERIFY(editor.model.UndoAvailable());
    QCOMPARE(editor.view->DragLine(), std::nullopt);
    QCOMPARE(editor.G().ColEdges, (std::vector<std::int16_t>{0, 465, 1830, 3195}));
    QCOMPARE(editor.G().TextWidth(0, 0), 300);
    QCOMPARE(editor.Cell(1, 0).Text, std::string("x"));
    QVERIFY(!Colours(editor.Picture(), QRect(editor.At(900, 0), editor.At(900, 810))).contains(0x808080));
    QVERIFY(editor.messages.shown.empty());

    // A wide cell's right edge: the pointer's move from that edge goes to its first column.
    TableGrid wide = Grid(2, 3);
    wide.Cell(0, 0).SizeHor = 2;
    wide.MarkRectangle(0, 0);
    editor.Load(wide);
    editor.Press(editor.At(2730, 200));
    editor.Move(editor.At(2430, 200));
    QCOMPARE(editor.view->DragLine(), std::optional<int>(2430));
    editor.Release(editor.At(2430, 200));
    QCOMPARE(editor.G().ColEdges, (std::vector<std::int16_t>{0, 1065, 2430, 3795}));
}

void TableGridViewTest::aDraggedRowBorderNeverCutsIntoTheRowsTexts()
{
    Editor editor(Grid(2, 3, 1365, 1200));
    QVERIFY(editor.Ready());
    editor.Put(0, 1, "one\r\ntwo\r\nthree");
    editor.Put(0, 2, "x");
    const int lineHeight = editor.Cell(0, 1).LineHeight;
    QCOMPARE(int(editor.G().RowEdges[1]), 1200);
    const QPoint edge = editor.At(600, 1200);  // the bottom edge of (0, 0), whose text is short
    editor.Move(edge);
    QCOMPARE(editor.Pointer(), Qt::SizeVerCursor);
    editor.Press(edge);
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    editor.Move(editor.At(600, 30));
    const int fits = 3 * lineHeight + 2 * 75 + 15;
    QCOMPARE(editor.view->DragLine(), std::optional<int>(fits));
    QVERIFY(Colours(editor.Picture(), QRect(editor.At(15, fits), editor.At(4095, fits))).contains(0x808080));
    editor.Release(editor.At(600, 30));
    QCOMPARE(editor.G().RowEdges, (std::vector<std::int16_t>{0, std::int16_t(fits), std::int16_t(fits + 1200)}));
    // Down by the pointer: the rows below move with the border.
    editor.Drag(editor.At(600, fits), editor.At(600, fits + 300));
    QCOMPARE(editor.G().RowEdges, (std::vector<std::int16_t>{0, std::int16_t(fits + 300), std::int16_t(fits + 1500)}));
}

void TableGridViewTest::aBorderReleasedPastTheSizeLimitShowsTheMessageAndChangesNothing()
{
    struct Case {
        const char* name;
        std::vector<std::int16_t> colEdges;
        std::vector<std::int16_t> rowEdges;
        QPoint from;  // twips
        QPoint to;
    };
    const Case cases[] = {
        {"column", {0, 1365, 29700}, {0, 405, 810}, {1365, 200}, {1965, 200}},
        {"row", {0, 1365, 2730}, {0, 405, 29700}, {600, 405}, {600, 1005}},
    };
    for (const Case& c : cases) {
        TableGrid grid = Grid(2, 2);
        grid.ColEdges = c.colEdges;
        grid.RowEdges = c.rowEdges;
        Editor editor(grid);
        QVERIFY(editor.Ready());
        const TableGrid before = editor.G();
        editor.Press(editor.At(c.from.x(), c.from.y()));
        editor.Move(editor.At(c.to.x(), c.to.y()));
        QVERIFY2(editor.view->DragLine().has_value(), c.name);
        editor.Release(editor.At(c.to.x(), c.to.y()));
        QVERIFY2(editor.messages.TextsWithIcons() == std::vector<std::string>{SIZE_LIMIT}, c.name);
        QVERIFY2(editor.G() == before, c.name);
        QVERIFY2(!editor.view->DragLine(), c.name);
    }
}

void TableGridViewTest::altShiftArrowsSizeTheCurrentColumnAndRowAPixelAtATime()
{
    using Edges = std::vector<std::int16_t>;
    struct Case {
        const char* name;
        Edges cols;
        Edges rows;
        Qt::Key key;
        int presses;
        Edges colsAfter;
        Edges rowsAfter;
        bool refused;  // message 2016
    };
    // Cell (0, 1) holds two lines of 240 twips: row 0 is 645 twips, just high enough.
    const Edges cols{0, 1365, 2730, 4095};
    const Edges rows{0, 645, 1050};
    const Case cases[] = {
        {"Right widens", cols, rows, Qt::Key_Right, 1, {0, 1380, 2745, 4110}, rows, false},
        {"Left narrows", cols, rows, Qt::Key_Left, 2, {0, 1335, 2700, 4065}, rows, false},
        {"Left stops at a text width of 300",
         {0, 480, 1845, 3210},
         rows,
         Qt::Key_Left,
         3,
         {0, 465, 1830, 3195},
         rows,
         false},
        {"Down makes the row higher", cols, rows, Qt::Key_Down, 2, cols, {0, 675, 1080}, false},
        {"Up stops where the tallest text fits", cols, {0, 675, 1080}, Qt::Key_Up, 4, cols, rows, false},
        {"Right past 30000 twips", {0, 1365, 2730, 29990}, rows, Qt::Key_Right, 1, {0, 1365, 2730, 29990}, rows, true},
        {"Down past 30000 twips", cols, {0, 645, 29995}, Qt::Key_Down, 1, cols, {0, 645, 29995}, true},
    };
    for (const Case& c : cases) {
        TableGrid grid = Grid(2, 3);
        grid.ColEdges = c.cols;
        grid.RowEdges = c.rows;
        grid.Cell(0, 1).Text = "one\r\ntwo";
        grid.Cell(0, 1).LineHeight = 240;
        grid.Cell(0, 1).LineCount = 2;
        Editor editor(grid);
        QVERIFY(editor.Ready());
        editor.Click(editor.At(200, 200));
        editor.Type(QStringLiteral("ab"));
        editor.Key(Qt::Key_Left);
        for (int i = 0; i < c.presses; ++i)
            editor.Key(c.key, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY2(editor.G().ColEdges == c.colsAfter, c.name);
        QVERIFY2(editor.G().RowEdges == c.rowsAfter, c.name);
        QVERIFY2(editor.messages.TextsWithIcons() ==
                     (c.refused ? std::vector<std::string>{SIZE_LIMIT} : std::vector<std::string>{}),
                 c.name);
        // Editing goes on in the cell with the caret where it was.
        QVERIFY2(editor.Current() == (CellPos{0, 0}), c.name);
        QVERIFY2(editor.model.Field().Shown, c.name);
        QVERIFY2(editor.Field()->hasFocus(), c.name);
        QVERIFY2(editor.model.Field().SelStart == 1, c.name);
        QVERIFY2(editor.model.Field().Text == "ab", c.name);
        QVERIFY2(editor.Field()->geometry().width() == Px(editor.G().TextWidth(0, 0)), c.name);
    }

    // On the grid holding a selection, the keys size the current cell's column and row and
    // the selection stays.
    Editor editor(Grid(2, 3));
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 1));
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string(".##/.../"));
    QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);
    editor.Key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    editor.Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(editor.G().ColEdges, (std::vector<std::int16_t>{0, 1365, 2745, 4110}));
    QCOMPARE(editor.G().RowEdges, (std::vector<std::int16_t>{0, 420, 825}));
    QCOMPARE(Selected(editor), std::string(".##/.../"));
    QVERIFY(!editor.model.Field().Shown);
    QVERIFY(editor.view->hasFocus());
    QVERIFY(editor.model.UndoAvailable());
    QCOMPARE(toolBar.size(), 2);  // the toolbars offer the undo
    QCOMPARE(toolBar.last(), (QVariantList{0, 1}));
}

void TableGridViewTest::thePointerShowsBordersLinksAndTheTable()
{
    TableGrid grid = Grid(2, 3);
    grid.Cell(0, 1).LinkID = 3;
    Editor editor(grid);
    QVERIFY(editor.Ready());
    struct Case {
        const char* name;
        QPoint twips;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"a bottom edge", {600, 405}, Qt::SizeVerCursor},
        {"the table's bottom edge", {3000, 810}, Qt::SizeVerCursor},
        {"a right edge", {1365, 200}, Qt::SizeHorCursor},
        {"the table's right edge", {4095, 600}, Qt::SizeHorCursor},
        {"a corner is the bottom edge", {1365, 405}, Qt::SizeVerCursor},
        {"a linked cell", {2000, 200}, Qt::PointingHandCursor},
        {"the linked cell's bottom edge", {2000, 405}, Qt::SizeVerCursor},
        {"a cell", {600, 600}, Qt::IBeamCursor},
        {"a pixel above an edge", {600, 390}, Qt::IBeamCursor},
        {"the table's left border", {0, 200}, Qt::IBeamCursor},
        {"right of the table", {4500, 200}, Qt::ArrowCursor},
        {"below the table", {600, 1200}, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        editor.Move(editor.At(c.twips.x(), c.twips.y()));
        QVERIFY2(editor.Pointer() == c.shape, c.name);
    }
}

void TableGridViewTest::dragSelectingInvertsTheCellsAndShiftArrowsExtendIt()
{
    TableGrid grid = Grid(3, 3);
    grid.Cell(1, 1).BackColor = 0x0000FFFF;  // yellow
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.Press(editor.Middle(0, 0));
    QVERIFY(editor.model.Field().Shown);
    editor.Move(editor.Middle(0, 0) + QPoint(3, 3));
    QCOMPARE(Selected(editor), std::string(".../.../.../"));
    QVERIFY(editor.model.Field().Shown);
    editor.Move(editor.Middle(1, 1));
    QCOMPARE(Selected(editor), std::string("##./##./.../"));
    QVERIFY(!editor.model.Field().Shown);
    QVERIFY(editor.view->hasFocus());
    const QImage picture = editor.Picture();
    QCOMPARE(picture.pixel(editor.Middle(1, 1)) & 0xFFFFFF, 0x0000FFu);  // yellow inverted: blue
    QCOMPARE(picture.pixel(editor.Middle(0, 1)) & 0xFFFFFF, 0x000000u);  // white inverted
    QCOMPARE(picture.pixel(editor.Middle(2, 2)) & 0xFFFFFF, 0xFFFFFFu);
    editor.Move(editor.Middle(2, 1));
    QCOMPARE(Selected(editor), std::string("##./##./##./"));
    editor.Move(editor.Middle(1, 0));
    QCOMPARE(Selected(editor), std::string("#../#../.../"));
    editor.Release(editor.Middle(1, 0));
    editor.Move(editor.Middle(2, 2));
    QCOMPARE(Selected(editor), std::string("#../#../.../"));
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    // The keyboard goes on from the cell the mouse reached.
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string("##./##./.../"));
    editor.Key(Qt::Key_Down, Qt::ShiftModifier);
    editor.Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string("##./##./##./"));
    // A click elsewhere ends the selection.
    editor.Click(editor.Middle(2, 2));
    QCOMPARE(Selected(editor), std::string(".../.../.../"));
    QCOMPARE(editor.Picture().pixel(editor.Middle(1, 1)) & 0xFFFFFF, 0xFFFF00u);
}

void TableGridViewTest::shiftArrowsAtTheTextsEndSelectCellsFromTheKeyboard()
{
    TableGrid grid = Grid(3, 3);
    grid.Cell(0, 0).SizeHor = 2;  // the selection starts beside a wide cell
    grid.MarkRectangle(0, 0);
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.Click(editor.Middle(0, 0));
    editor.Type(QStringLiteral("ab"));
    editor.Key(Qt::Key_Left, Qt::ShiftModifier);  // inside the text: the field selects
    QCOMPARE(editor.model.Field().SelLength, std::size_t{1});
    QCOMPARE(Selected(editor), std::string(".../.../.../"));
    editor.Key(Qt::Key_End);
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);  // at the end: the cell right of the wide one
    QCOMPARE(Selected(editor), std::string("#.#/.../.../"));
    QVERIFY(!editor.model.Field().Shown);
    QCOMPARE(editor.Cell(0, 0).Text, std::string("ab"));
    QVERIFY(editor.view->hasFocus());
    editor.Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string("#.#/###/.../"));
    editor.Key(Qt::Key_Right, Qt::ShiftModifier);  // the table's edge: no further
    QCOMPARE(Selected(editor), std::string("#.#/###/.../"));
    editor.Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string("#../##./.../"));
    // Typing edits the current cell again.
    editor.Type(QStringLiteral("z"));
    QCOMPARE(Selected(editor), std::string(".../.../.../"));
    QVERIFY(editor.model.Field().Shown);
    QCOMPARE(editor.model.Field().Text, std::string("abz"));  // after the text, not before it
    QCOMPARE(editor.model.Field().SelStart, std::size_t{3});
    QVERIFY(editor.Field()->hasFocus());
    // At the start of the first line, Shift with Up selects upwards; with no row above
    // nothing is selected and the key stays the field's.
    editor.Click(editor.Middle(2, 1));
    editor.Key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Selected(editor), std::string(".../.#./.#./"));
}

void TableGridViewTest::theGroundIsThePageCellsColourThenHatchedAndBarsCoverTheBorderWidth()
{
    TableGrid grid = Grid(2, 3);  // 4095 twips wide
    grid.BorderWidth = 45;
    grid.BorderColor = 0x000000FF;           // red
    grid.Cell(0, 2).BackColor = 0x00FF8000;  // beyond the page cell
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.model.MaxFrameWidth = 3000;
    editor.model.TableBackColor = 0x0080FFFF;
    editor.model.DrawAll(false);
    const QImage picture = editor.Picture();
    const auto at = [&](int x, int y) { return picture.pixel(editor.At(x, y)) & 0xFFFFFF; };
    QCOMPARE(at(3500, 200), Rgb(0x00FF8000));  // a cell keeps its colour on the hatch
    QCOMPARE(at(600, 200), 0xFFFFFFu);
    QCOMPARE(at(1000, 1500), Rgb(0x0080FFFF));  // the page cell's part under the table
    QCOMPARE(at(2985, 1500), Rgb(0x0080FFFF));
    QCOMPARE(Colours(picture, QRect(editor.At(3000, 1200), QSize(8, 8))), (QSet<QRgb>{0xE0E0E0, 0xFFFFFF}));
    QCOMPARE(Colours(picture, QRect(editor.At(4500, 0), QSize(8, 8))), (QSet<QRgb>{0xE0E0E0, 0xFFFFFF}));
    // The hatch rises to the right.
    const QPoint grey = [&] {
        for (int x = 0; x < 8; ++x) {
            const QPoint p = editor.At(3300, 1500) + QPoint(x, 0);
            if ((picture.pixel(p) & 0xFFFFFF) == 0xE0E0E0)
                return p;
        }
        return QPoint();
    }();
    QVERIFY(!grey.isNull());
    QCOMPARE(picture.pixel(grey + QPoint(1, -1)) & 0xFFFFFF, 0xE0E0E0u);
    QCOMPARE(picture.pixel(grey + QPoint(1, 1)) & 0xFFFFFF, 0xFFFFFFu);
    // The bars: 3 pixels for a border of 45 twips from each edge, the cell after them.
    for (const int y : {27, 28, 29})
        QCOMPARE(at(600, y * 15), 0xFF0000u);
    QCOMPARE(at(600, 30 * 15), 0xFFFFFFu);
    QCOMPARE(at(600, 26 * 15), 0xFFFFFFu);
    for (const int x : {91, 92, 93})
        QCOMPARE(at(x * 15, 200), 0xFF0000u);
    QCOMPARE(at(94 * 15, 200), 0xFFFFFFu);
    QCOMPARE(at(4095 + 30, 810 + 30), 0xFF0000u);  // the bottom right corner is closed
}

void TableGridViewTest::onlyTheCellsThatAnUpdateReachesAreDrawn()
{
    TableGrid grid = Grid(12, 12);  // 16380 by 4860 twips: most of it out of sight
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 12; ++c)
            grid.Cell(r, c).Text = "r" + std::to_string(r) + "c" + std::to_string(c);
    }
    Editor editor(grid);
    QVERIFY(editor.Ready());
    QWidget* viewport = editor.view->viewport();
    const auto drawn = [&](const QRect& area) {
        TextRecorder recorder(viewport->size());
        viewport->render(&recorder, area.topLeft(), QRegion(area), {});
        QStringList texts = recorder.Strings();
        texts.sort();
        return texts;
    };
    // Inside one cell; on the corner of four.
    QCOMPARE(drawn(QRect(editor.Middle(1, 1) - QPoint(3, 3), QSize(6, 6))), QStringList{"r1c1"});
    QCOMPARE(drawn(QRect(editor.At(2730, 810) - QPoint(3, 3), QSize(6, 6))),
             (QStringList{"r1c1", "r1c2", "r2c1", "r2c2"}));
    const QStringList all = drawn(viewport->rect());
    QVERIFY(all.contains("r0c0"));
    QVERIFY(all.contains("r3c5"));
    QVERIFY2(!all.contains("r11c0") && !all.contains("r0c11") && !all.contains("r11c11"), qPrintable(all.join(' ')));
    // Scrolled to the bottom right corner, that is where the cells are drawn.
    editor.view->horizontalScrollBar()->setValue(editor.view->horizontalScrollBar()->maximum());
    editor.view->verticalScrollBar()->setValue(editor.view->verticalScrollBar()->maximum());
    QCOMPARE(drawn(QRect(editor.Middle(11, 11) - QPoint(3, 3), QSize(6, 6))), QStringList{"r11c11"});
    QVERIFY(!drawn(viewport->rect()).contains("r0c0"));
}

void TableGridViewTest::aCellsLinesEndAtEveryBreakWithoutTheirCarriageReturns()
{
    TableGrid grid = Grid(1, 1, 3000, 2000);
    // A hard break, an empty line, a soft break, a lone CR, a blank last line.
    grid.Cell(0, 0).Text = "one\r\n\r\nthree \r\r\nfour\rx\r\n ";
    Editor editor(grid);
    QVERIFY(editor.Ready());
    TextRecorder recorder(editor.view->viewport()->size());
    editor.view->viewport()->render(&recorder);
    const std::vector<TextRecorder::Drawn>& lines = recorder.Texts();
    // The empty line and the blank last one draw nothing.
    QCOMPARE(recorder.Strings(), (QStringList{"one", "three ", "fourx"}));
    const int lineHeight = Px(editor.Cell(0, 0).LineHeight);
    QCOMPARE(lines[1].at - lines[0].at, QPoint(0, 2 * lineHeight));
    QCOMPARE(lines[2].at - lines[0].at, QPoint(0, 3 * lineHeight));
    QCOMPARE(lines[0].at.x(), editor.At(75 + 15, 0).x());
}

void TableGridViewTest::withoutBordersTheEdgesAreDottedLines()
{
    TableGrid grid = Grid(2, 3);
    grid.BorderVisible = false;
    grid.BorderColor = 0x00000080;  // dark red
    Editor editor(grid);
    QVERIFY(editor.Ready());
    const QImage picture = editor.Picture();
    int on = 0;
    int off = 0;
    for (int x = editor.At(30, 405).x(); x < editor.At(1300, 405).x(); ++x) {
        const QRgb pixel = picture.pixel(x, editor.At(0, 405).y()) & 0xFFFFFF;
        QVERIFY(pixel == 0x800000 || pixel == 0xFFFFFF);
        (pixel == 0x800000 ? on : off)++;
    }
    QVERIFY(on > 10);
    QVERIFY(off > on);
    QCOMPARE(picture.pixel(editor.At(600, 390)) & 0xFFFFFF, 0xFFFFFFu);
}

void TableGridViewTest::linesAndTheEditFieldStandWhereTheirAlignmentPutsThem()
{
    // One column, three rows: left and top, centre and middle, right and bottom.
    // A font whose lines Qt would space wider than the height the model gives them.
    TableGrid grid = Grid(3, 1, 3000, 1200);
    QtTextMeasurer measurer;
    const Font arial = Font::Make("Arial", 12);
    for (int r = 0; r < 3; ++r) {
        grid.Cell(r, 0).Font = arial;
        grid.Cell(r, 0).LineHeight = static_cast<std::int16_t>(measurer.LineHeightTwips(arial));
        grid.Cell(r, 0).AlignHorizontal = static_cast<std::int16_t>(r);
        grid.Cell(r, 0).AlignVertical = static_cast<std::int16_t>(r);
        grid.Cell(r, 0).ForeColor = 0x00FF0000;  // blue
    }
    Editor editor(grid);
    QVERIFY(editor.Ready());
    for (int r = 0; r < 3; ++r)
        editor.Put(r, 0, "WW\r\nWW");
    const TableCell& cell = editor.Cell(0, 0);
    const QFontMetricsF metrics(MakeQFont(cell.Font), MeasuringDevice());
    const int width = static_cast<int>(std::lround(metrics.horizontalAdvance(QStringLiteral("WW")) * 15));
    const int room = 3000 - 2 * 75 - 15 - width;
    const int centred = (room % 2 != 0 ? room - 15 : room) / 2;
    const int lefts[] = {75 + 15, 75 + 15 + centred, 75 + room};
    const int height = 2 * cell.LineHeight;
    const int tops[] = {75 + 15, 1200 + 15 + (1200 - height - 15) / 2, 3600 - height - 75};
    const QImage picture = editor.Picture();
    QRect first;
    for (int r = 0; r < 3; ++r) {
        const QRect box(editor.At(45, r * 1200 + 45), editor.At(2985, r * 1200 + 1185));
        const QRect ink = Ink(picture, box, Qt::white);
        QVERIFY(!ink.isEmpty());
        QVERIFY(Colours(picture, ink).contains(0x0000FF));  // in the cell's fore colour
        const QPoint origin = editor.At(lefts[r], tops[r]);
        const QRect relative = ink.translated(-origin);
        if (r == 0)
            first = relative;
        // The same glyphs in the same place of their line, give or take a pixel's rounding.
        QVERIFY2(std::abs(relative.left() - first.left()) <= 1 && std::abs(relative.top() - first.top()) <= 1,
                 qPrintable(QStringLiteral("row %1: ink %2,%3 from the line's corner, %4,%5 in row 0")
                                .arg(r)
                                .arg(relative.left())
                                .arg(relative.top())
                                .arg(first.left())
                                .arg(first.top())));
    }
    // The edit field stands over the text the same way, aligned in the same way.
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int r = 0; r < 3; ++r) {
        editor.Click(editor.At(1500, r * 1200 + 600));
        QCOMPARE(editor.Current(), (CellPos{r, 0}));
        QCOMPARE(editor.Field()->geometry(), QRect(editor.At(90, tops[r]), QSize(Px(2835), Px(height))));
        QCOMPARE(editor.Field()->document()->size().height(), qreal(Px(height)));
        QCOMPARE(editor.Field()->document()->firstBlock().blockFormat().alignment(), alignments[r]);
        QCOMPARE(editor.Field()->palette().color(QPalette::Text), QColor(Qt::blue));
        QCOMPARE(editor.Field()->font(), MakeQFont(cell.Font));
        // Under the field the cell is drawn without its text.
        const QRect box(editor.At(45, r * 1200 + 45), editor.At(2985, r * 1200 + 1185));
        QVERIFY(Ink(editor.Surface(), box, Qt::white).isEmpty());
        QVERIFY(!Ink(editor.Picture(), box, Qt::white).isEmpty());
    }
}

void TableGridViewTest::scrollBarsAppearForALargeTableAndTheFieldIsScrolledIntoView()
{
    {
        Editor editor(Grid(2, 3));
        QVERIFY(editor.Ready());
        QVERIFY(!editor.view->horizontalScrollBar()->isVisible());
        QVERIFY(!editor.view->verticalScrollBar()->isVisible());
        QVERIFY(!editor.view->cornerWidget()->isVisible());
    }
    Editor editor(Grid(20, 8), {300, 200});  // 10920 by 8100 twips
    QVERIFY(editor.Ready());
    QScrollBar* horizontal = editor.view->horizontalScrollBar();
    QScrollBar* vertical = editor.view->verticalScrollBar();
    QVERIFY(horizontal->isVisible());
    QVERIFY(vertical->isVisible());
    QVERIFY(editor.view->cornerWidget()->isVisible());
    const QSize inside = editor.view->maximumViewportSize();
    const int bar = editor.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor.view);
    QCOMPARE(horizontal->maximum(), Px(10920 + 15) + bar + 1 - inside.width());
    QCOMPARE(vertical->maximum(), Px(8100 + 15) + bar + 1 - inside.height());
    QCOMPARE(horizontal->singleStep(), inside.width() / 8);
    QCOMPARE(vertical->singleStep(), inside.height() / 8);
    QCOMPARE(vertical->pageStep(), 2 * vertical->singleStep());
    // At the bottom right the table's last pixel shows.
    horizontal->setValue(horizontal->maximum());
    vertical->setValue(vertical->maximum());
    const QPoint corner = editor.At(10920 + 14, 8100 + 14);
    QVERIFY(editor.view->viewport()->rect().contains(corner));
    QCOMPARE(editor.Picture().pixel(corner) & 0xFFFFFF, 0x000000u);
    QCOMPARE(editor.view->SurfacePoint(corner), QPoint(10920, 8100));

    // A cell partly out of sight on the left: the view scrolls fully left; then no drag
    // selection follows the pointer, which no longer stands where it was pressed.
    horizontal->setValue(100);
    vertical->setValue(0);
    editor.Press(editor.At(1400 + 10, 200));  // cell (0, 1), whose text starts at 1455
    QCOMPARE(editor.Current(), (CellPos{0, 1}));
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(editor.Field()->geometry().topLeft(), editor.At(1365 + 90, 90));
    editor.Move(editor.Middle(1, 2));
    editor.Release(editor.Middle(1, 2));
    QVERIFY(!editor.model.HasSelection());
    // A cell partly out of sight on the right and below: fully right and down.
    editor.Key(Qt::Key_Tab);
    editor.Key(Qt::Key_Tab);
    QCOMPARE(editor.Current(), (CellPos{0, 3}));
    QCOMPARE(horizontal->value(), horizontal->maximum());
    editor.model.BeginEdit(19, 0);
    QCOMPARE(vertical->value(), vertical->maximum());
    QCOMPARE(horizontal->value(), 0);
    QVERIFY(editor.view->viewport()->rect().contains(editor.Field()->geometry()));
}

void TableGridViewTest::theKeyboardEntersTheGridStartsEditingAndLeavesItWithCtrlTab()
{
    Editor editor(Grid(2, 2));
    QVERIFY(editor.Ready());
    editor.before->setFocus();
    editor.Key(Qt::Key_Tab);
    QVERIFY(editor.model.Field().Shown);
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    QCOMPARE(QApplication::focusWidget(), editor.Field());
    editor.Type(QStringLiteral("hi"));
    QCOMPARE(editor.model.Field().Text, std::string("hi"));
    editor.Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), editor.after);
    editor.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), editor.Field());
    QCOMPARE(editor.Current(), (CellPos{0, 0}));
    QCOMPARE(editor.model.Field().Text, std::string("hi"));
    editor.Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), editor.before);
    // Back in the grid after the toolbars hid the field: the current cell is edited again.
    editor.model.SetBackColor(0x00FF00);
    QVERIFY(!editor.model.Field().Shown);
    editor.Key(Qt::Key_Tab);
    QVERIFY(editor.model.Field().Shown);
    QCOMPARE(QApplication::focusWidget(), editor.Field());
    QCOMPARE(editor.model.Field().Text, std::string("hi"));
    // Clicked, the grid starts editing where it was clicked, not in the current cell first.
    QSignalSpy toolBar(editor.view, &TableGridView::ToolBarUpdate);
    editor.after->setFocus();
    editor.Click(editor.Middle(1, 1));
    QCOMPARE(toolBar.size(), 1);
    QCOMPARE(editor.Current(), (CellPos{1, 1}));
    // Keys the field does not want go on to the window (which closes a dialog on Escape).
    KeyWatcher window;
    editor.window.installEventFilter(&window);
    editor.Key(Qt::Key_Escape);
    QCOMPARE(window.keys, (QList<int>{Qt::Key_Escape}));
    QCOMPARE(QApplication::focusWidget(), editor.Field());
    editor.Type(QStringLiteral("a"));
    QCOMPARE(window.keys, (QList<int>{Qt::Key_Escape}));  // a key the field takes stays there

    // An empty table is a stop that Tab passes.
    Editor empty(Grid(0, 0));
    QVERIFY(empty.Ready());
    empty.before->setFocus();
    empty.Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), empty.view);
    QVERIFY(!empty.model.Field().Shown);
    empty.Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), empty.after);
}

void TableGridViewTest::screenReadersHearTheCurrentCell()
{
    Editor editor(Grid(2, 3));
    QVERIFY(editor.Ready());
    editor.Put(1, 2, "hello\r\nworld");
    QCOMPARE(editor.view->accessibleName(), QStringLiteral("Table"));
    editor.Click(editor.Middle(1, 2));
    QCOMPARE(editor.Field()->accessibleName(), QStringLiteral("Row 2, column 3"));
    QCOMPARE(editor.view->accessibleDescription(), QStringLiteral("Row 2, column 3: hello world"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor.Field());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Row 2, column 3"));
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("hello\nworld"));
    editor.Key(Qt::Key_End, Qt::ControlModifier);
    editor.Type(QStringLiteral("!"));
    QCOMPARE(editor.view->accessibleDescription(), QStringLiteral("Row 2, column 3: hello world!"));
    editor.Key(Qt::Key_Left);
    editor.Key(Qt::Key_Up);
    QCOMPARE(editor.Current(), (CellPos{1, 2}));
    editor.Key(Qt::Key_Up);
    QCOMPARE(editor.Current(), (CellPos{0, 2}));
    QCOMPARE(editor.Field()->accessibleName(), QStringLiteral("Row 1, column 3"));
    QCOMPARE(editor.view->accessibleDescription(), QStringLiteral("Row 1, column 3: "));
    for (QWidget* widget : editor.view->findChildren<QWidget*>()) {
        if (widget->isVisible())
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->metaObject()->className()));
    }
}

void TableGridViewTest::screenReadersHearTheSelectedRange()
{
    TableGrid grid = Grid(3, 4);
    grid.Cell(2, 2).SizeHor = 2;  // a wide cell reaches the last column
    grid.MarkRectangle(2, 2);
    Editor editor(grid);
    QVERIFY(editor.Ready());
    editor.Put(1, 0, "Bread");
    editor.Click(editor.Middle(1, 0));
    editor.Key(Qt::Key_End);
    QCOMPARE(editor.view->accessibleDescription(), QStringLiteral("Row 2, column 1: Bread"));
    struct Step {
        Qt::Key key;
        const char* description;
    };
    const Step steps[] = {
        {Qt::Key_Right, "Row 2, column 1: Bread; selected row 2, columns 1 to 2"},
        {Qt::Key_Down, "Row 2, column 1: Bread; selected rows 2 to 3, columns 1 to 2"},
        {Qt::Key_Right, "Row 2, column 1: Bread; selected rows 2 to 3, columns 1 to 4"},
        {Qt::Key_Up, "Row 2, column 1: Bread; selected row 2, columns 1 to 3"},
        {Qt::Key_Left, "Row 2, column 1: Bread; selected row 2, columns 1 to 2"},
    };
    for (const Step& step : steps) {
        editor.Key(step.key, Qt::ShiftModifier);
        QCOMPARE(editor.view->accessibleDescription(), QString::fromLatin1(step.description));
    }
    // The selection ends: the current cell alone is told again.
    editor.Click(editor.Middle(0, 3));
    QCOMPARE(editor.view->accessibleDescription(), QStringLiteral("Row 1, column 4: "));
}

QTEST_MAIN(TableGridViewTest)
#include "TableGridViewTest.moc"
