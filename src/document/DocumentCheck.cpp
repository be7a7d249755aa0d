/*
 * Validates a loaded site and reports the first problem found, together with where it lies.
 * CheckDocument runs a Checker over the model path, then the home page, then each page in order.
 * Page records the page's position and key, and the object loop records the object's, so Refuse
 * can stamp each problem with that location. Refuse keeps only the first problem, and the loops
 * stop once one is held. KeyProblem and ModelPathProblem return an empty string for a valid value,
 * or a phrase that Text later joins after the owner and the field.
 */
#include "document/DocumentCheck.h"

#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/classObjFlash.h"
#include "objects/classObjSlideShow.h"
#include "objects/classObjText.h"
#include "objects/classObjVideo.h"
#include "table/classObjTable.h"
#include "util/TextHelpers.h"

namespace pagestead {
namespace {

// The first control character of the text as a message names it ("a NUL character",
// "the control character \x07"); "" when there is none.
std::string ControlCharacterIn(std::string_view text)
{
    // NUL is compared through an explicit length of 1, because a view built from the literal "\0"
    // alone would be empty.
    for (const auto ch : Utf8Characters(text)) {
        if (ch == std::string_view("\0", 1))
            return "a NUL character";
        if (IsControlCharacter(ch)) {
            // Tab included, which PrintableText keeps as it is.
            const std::string shown = ch == "\t" ? "\\t" : PrintableText(ch, false);
            return "the control character " + shown;
        }
    }
    return {};
}

std::string Quoted(std::string_view text)
{
    return "'" + ShortText(text) + "'";
}

constexpr std::string_view KEY_RULE =
    " (a key names the files of its page: 1 to 64 characters without \"/\", \"\\\", \"..\" or control characters)";
constexpr std::string_view MODEL_PATH_RULE =
    " (ModelPath names a template folder under the models folder, such as \"Simple\\Paper\")";

// Collects the first problem; every check after it is passed over.
class Checker {
public:
    // Stays empty until the first Refuse; CheckDocument returns it as it is.
    std::optional<DocumentProblem> problem;

    bool Found() const { return problem.has_value(); }

    void Site(const classSite& site)
    {
        if (const std::string what = ModelPathProblem(site.ModelPath); !what.empty())
            Refuse("ModelPath", what + std::string(MODEL_PATH_RULE));
        // The home page is checked first, with position HOME_PAGE; the other pages are numbered
        // from 0.
        Page(site.HomePage, DocumentProblem::HOME_PAGE);
        for (std::size_t i = 0; i < site.Pages.size() && !Found(); ++i)
            Page(site.Pages[i], static_cast<int>(i));
    }

private:
    void Page(const classPage& page, int position)
    {
        if (Found())
            return;
        // Clearing the object context makes a page-level problem carry object -1 and no object
        // key, which Owner reads as the page alone.
        m_page = position;
        m_pageKey = page.Key;
        m_object = -1;
        m_objectKey.clear();
        Key(page.Key);
        // Rows and Cols are both tested even after a failure; Refuse keeps only the first problem.
        if (page.Rows < 1 || page.Rows > PAGE_MAX_ROWS)
            Refuse("Rows", std::to_string(page.Rows) + " (a page has 1 to " + std::to_string(PAGE_MAX_ROWS) + " rows)");
        if (page.Cols < 1 || page.Cols > PAGE_MAX_COLS)
            Refuse("Cols",
                   std::to_string(page.Cols) + " (a page has 1 to " + std::to_string(PAGE_MAX_COLS) + " columns)");
        for (std::size_t i = 0; i < page.Objects.size() && !Found(); ++i) {
            // The object's position and key are set before its checks so that Refuse names it.
            m_object = static_cast<int>(i);
            m_objectKey = page.Objects[i].Key;
            Object(page, page.Objects[i]);
        }
    }

    void Key(const std::string& key)
    {
        if (const std::string what = KeyProblem(key); !what.empty())
            Refuse("Key", what + std::string(KEY_RULE));
    }

    // The object's rectangle of cells lies inside the page's grid. A span of 0 (an older
    // file's size code without a span) covers no cell and is left to the layout, which
    // gives such an object no room.
    void Placement(const classPage& page, const PageObject& object)
    {
        const int rows = page.Rows;
        const int cols = page.Cols;
        const std::string grid = "the page's grid of " + std::to_string(rows) + " x " + std::to_string(cols) + " cells";
        // Index numbers the cells row by row: with 3 rows of 4 columns the cells are 0 to 11. The
        // early return keeps a bad index from producing misleading span messages.
        if (object.Index < 0 || object.Index >= rows * cols) {
            Refuse("Index", std::to_string(object.Index) + " is no cell of " + grid + " (0 to " +
                                std::to_string(rows * cols - 1) + ")");
            return;
        }
        // Example: Index 6 on 4 columns is row 1, column 2, counted from 0. Hor 3 gives 2 + 3 = 5
        // > 4 and is refused as "3 columns from column 3". A span of 0 always passes.
        const int row = object.Index / cols;
        const int col = object.Index % cols;
        if (object.Hor < 0 || col + object.Hor > cols)
            Refuse("Hor", std::to_string(object.Hor) + " columns from column " + std::to_string(col + 1) +
                              " do not fit in " + grid);
        if (object.Ver < 0 || row + object.Ver > rows)
            Refuse("Ver",
                   std::to_string(object.Ver) + " rows from row " + std::to_string(row + 1) + " do not fit in " + grid);
    }

    // Every object's key and table grid are checked: the page and table editors open
    // objects that are not filled yet. Their place and sizes matter once they are filled:
    // only filled objects are laid out and built.
    void Object(const classPage& page, const PageObject& object)
    {
        Key(object.Key);
        // Tables are checked before the Filled test, so an unfilled table's grid is still checked.
        if (const auto* table = dynamic_cast<const classObjTable*>(&object))
            Table(table->Grid);
        if (!object.Filled)
            return;
        Placement(page, object);
        NotNegative("Aspect.BorderWidth", object.Aspect.BorderWidth);
        // Only the first kind that matches gets its own checks; an object of any other kind gets
        // only the common checks above.
        if (const auto* text = dynamic_cast<const classObjText*>(&object)) {
            NotNegative("RollOver.Height", text->RollOver.Height);
        } else if (const auto* flash = dynamic_cast<const classObjFlash*>(&object)) {
            NotNegative("Width", flash->Width);
            NotNegative("Height", flash->Height);
        } else if (const auto* video = dynamic_cast<const classObjVideo*>(&object)) {
            NotNegative("Width", video->Width);
            NotNegative("Height", video->Height);
        } else if (const auto* browser = dynamic_cast<const classObjBrowser*>(&object)) {
            NotNegative("PopWidth", browser->PopWidth);
            NotNegative("PopHeight", browser->PopHeight);
            NotNegative("ImagePerRow", browser->ImagePerRow);
            NotNegative("BorderWidth", browser->BorderWidth);
        } else if (const auto* show = dynamic_cast<const classObjSlideShow*>(&object)) {
            NotNegative("BorderWidth", show->BorderWidth);
            NotNegative("Width", show->Width);
            NotNegative("Height", show->Height);
        }
    }

    // Edges from 0, each greater than the one before, the last within the table's size
    // limit, no more of them than the table's row or column limit allows.
    void Edges(const char* field, const std::vector<std::int16_t>& edges, int maxCount)
    {
        // n edges bound n - 1 rows or columns. An empty list gives -1 and is refused here, which
        // also keeps edges[0] and back() from being read on it.
        const auto count = static_cast<int>(edges.size()) - 1;
        if (count < 1 || count > maxCount) {
            // The field's first letter picks the noun: "ColEdges" gives columns, "RowEdges" gives
            // rows.
            Refuse(field, std::to_string(count) + (field[0] == 'C' ? " columns" : " rows") + " (a table has 1 to " +
                              std::to_string(maxCount) + ")");
            return;
        }
        if (edges[0] != 0)
            Refuse(field, "the first edge is " + std::to_string(edges[0]) + ", not 0");
        // Example: {0, 300, 300} has 2 columns but is refused at "edge 2 (300)"; the loop stops
        // there.
        for (std::size_t i = 1; i < edges.size() && !Found(); ++i) {
            if (edges[i] <= edges[i - 1])
                Refuse(field, "edge " + std::to_string(i) + " (" + std::to_string(edges[i]) +
                                  ") is not greater than the one before");
        }
        if (edges.back() > TableGrid::MAX_SIZE)
            Refuse(field, "the table is " + std::to_string(edges.back()) + " twips, more than " +
                              std::to_string(TableGrid::MAX_SIZE));
    }

    void Table(const TableGrid& grid)
    {
        Edges("ColEdges", grid.ColEdges, TableGrid::Max_Cols);
        Edges("RowEdges", grid.RowEdges, TableGrid::Max_Rows);
        // Spans, widths and cells are looked at only when both edge lists passed, and also not
        // when the object's key already failed.
        if (Found())
            return;
        if (const std::string broken = grid.CheckSpans(); !broken.empty())
            Refuse("Cells", "cell " + broken);
        NotNegative("BorderWidth", grid.BorderWidth);
        NotNegative("Margin", grid.Margin);
        for (int r = 0; r < grid.Rows() && !Found(); ++r) {
            for (int c = 0; c < grid.Cols() && !Found(); ++c) {
                const TableCell& cell = grid.Cell(r, c);
                const std::string at = "cell (" + std::to_string(r) + ", " + std::to_string(c) + "): ";
                // A cell's LineCount is tested only when its LineHeight passes.
                if (cell.LineHeight < 0)
                    Refuse("Cells", at + "LineHeight " + std::to_string(cell.LineHeight) + " is negative");
                else if (cell.LineCount < 0)
                    Refuse("Cells", at + "LineCount " + std::to_string(cell.LineCount) + " is negative");
            }
        }
    }

    void NotNegative(const char* field, int value)
    {
        if (value < 0)
            Refuse(field, std::to_string(value) + " (a size is never negative)");
    }

    // A call after the first problem is ignored, so the problem reported is the first in check
    // order.
    void Refuse(std::string field, std::string what)
    {
        if (Found())
            return;
        problem = DocumentProblem{m_page, m_object, m_pageKey, m_objectKey, std::move(field), std::move(what)};
    }

    // Stays SITE until the first Page call, so a ModelPath problem belongs to the site.
    int m_page = DocumentProblem::SITE;
    int m_object = -1;
    std::string m_pageKey;
    std::string m_objectKey;
};

}  // namespace

std::string ShortText(std::string_view text, std::size_t maxChars)
{
    // Tabs too are shown as escapes: a message is one line of plain text.
    const auto printable = [](std::string_view piece) { return ReplaceText(PrintableText(piece, false), "\t", "\\t"); };
    const auto characters = Utf8Characters(text);
    // Length is counted in UTF-8 characters, not bytes; text of exactly maxChars comes back whole,
    // without "...".
    if (characters.size() <= maxChars)
        return printable(text);
    // characters[maxChars] exists because there are more than maxChars characters. Cutting at its
    // first byte never splits a multi-byte character: with maxChars 3, "abcdé" gives "abc...".
    const std::size_t cut = static_cast<std::size_t>(characters[maxChars].data() - text.data());
    return printable(text.substr(0, cut)) + "...";
}

// The tests run in order and the first one that fails names the problem.
std::string KeyProblem(std::string_view key)
{
    if (key.empty())
        return "is empty";
    if (const std::size_t count = Utf8Characters(key).size(); count > MAX_KEY_LENGTH)
        return "'" + ShortText(key, 20) + "' is " + std::to_string(count) + " characters long";
    if (const std::string control = ControlCharacterIn(key); !control.empty())
        return Quoted(key) + " contains " + control;
    if (key.find('/') != std::string_view::npos)
        return Quoted(key) + " contains \"/\"";
    if (key.find('\\') != std::string_view::npos)
        return Quoted(key) + " contains \"\\\"";
    if (key.find("..") != std::string_view::npos)
        return Quoted(key) + " contains \"..\"";
    // A lone "." is checked last; ".." is already caught by the test above.
    if (key == ".")
        return "is \".\"";
    return {};
}

std::string ModelPathProblem(std::string_view modelPath)
{
    if (const std::string control = ControlCharacterIn(modelPath); !control.empty())
        return Quoted(modelPath) + " contains " + control;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // For example "C:" or "c:\Models", whatever follows the colon.
    const bool driveLetter = modelPath.size() >= 2 && letter(modelPath[0]) && modelPath[1] == ':';
    if (modelPath.starts_with('/') || modelPath.starts_with('\\') || driveLetter)
        return Quoted(modelPath) + " is an absolute path";
    // Either separator may be stored; a ".." part leads out of the models folder.
    std::size_t start = 0;
    // Using <= lets the part after the last separator be tested as well. "Simple\..\x" is refused
    // at its ".." part, while "a..b" is one part and passes. An empty path is tested once as an
    // empty part and passes.
    while (start <= modelPath.size()) {
        std::size_t end = modelPath.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = modelPath.size();
        if (modelPath.substr(start, end - start) == "..")
            return Quoted(modelPath) + " leads out of the models folder with \"..\"";
        // After the last part, start becomes size + 1, which ends the loop.
        start = end + 1;
    }
    return {};
}

std::string DocumentProblem::Owner() const
{
    if (page == SITE)
        return "the site";
    // For example "page 'Intro', object 'Logo'"; an object of -1 leaves the object out.
    std::string owner = (page == HOME_PAGE ? "home page " : "page ") + Quoted(pageKey);
    if (object >= 0)
        owner += ", object " + Quoted(objectKey);
    return owner;
}

std::string DocumentProblem::Text() const
{
    // For example "page 'Intro', object 'Logo', Hor: 3 columns from column 3 do not fit in the
    // page's grid of 2 x 4 cells".
    return Owner() + ", " + field + ": " + what;
}

std::optional<DocumentProblem> CheckDocument(const classSite& site)
{
    Checker checker;
    checker.Site(site);
    // nullopt means every check passed.
    return checker.problem;
}

}  // namespace pagestead
