#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pagestead {

class classSite;

// The largest project file the reader takes, and the largest JSON form the import takes:
// a project is a few kilobytes per page, so anything this large is not one.
inline constexpr std::uintmax_t MAX_PROJECT_FILE_SIZE = 256u << 20;

// A page grid has 1 to 28 rows and 1 to 5 columns (the page structure editor's limits).
inline constexpr int PAGE_MAX_ROWS = 28;
inline constexpr int PAGE_MAX_COLS = 5;

// A page or object key names files and folders of the generated site: Key + ".html" for a
// page, a folder page key / object key for the pictures of a gallery.
inline constexpr std::size_t MAX_KEY_LENGTH = 64;  // characters

// A piece of a text for a message: at most maxChars characters, then "..." when there is
// more; control characters and bytes that are not UTF-8 shown as escapes (PrintableText).
std::string ShortText(std::string_view text, std::size_t maxChars = 40);

// What makes the key unfit as a file name stem ("contains \"..\""); "" for a good key:
// 1 to 64 characters, no "/", "\", "..", NUL or other control character (IsControlCharacter),
// not ".".
std::string KeyProblem(std::string_view key);

// What makes ModelPath name something other than a template folder under the models
// folder ("is an absolute path"); "" when it is relative and stays inside. The empty path
// of a new document and the custom template's text 3024 are both relative.
std::string ModelPathProblem(std::string_view modelPath);

// The first value of a document that the build cannot honour: where it is and what is wrong.
struct DocumentProblem {
    static constexpr int HOME_PAGE = -1;
    static constexpr int SITE = -2;

    int page = SITE;      // position in Pages, HOME_PAGE, or SITE for a field of the site
    int object = -1;      // position in the page's Objects; -1 for a field of the page
    std::string pageKey;  // the keys as they are, for the messages
    std::string objectKey;
    std::string field;  // "Rows", "Hor", "Aspect.BorderWidth", "ColEdges", "Cells"
    std::string what;   // "0 (a page has 1 to 28 rows)"

    // "page 'news', object '1_00'", "home page 'index'" or "the site", keys shortened.
    std::string Owner() const;
    // Owner, the field and what: "page 'news', object '1_00', Hor: 2 ...".
    std::string Text() const;
};

// Checks the whole document as it enters (read from a project file or imported): every
// page and object key is a safe file name stem, ModelPath stays under the models folder,
// every page grid is within its limits, every object lies inside its page's grid, every
// table is a valid grid within the table's limits, and no size is negative. Gives the
// first problem in document order (site, home page, pages in list order, each page's
// objects in list order), or nothing when the document can be built.
std::optional<DocumentProblem> CheckDocument(const classSite& site);

}  // namespace pagestead
