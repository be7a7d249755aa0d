/*
 * Walks the site's Pages in Index order to find the page after or before the current one, skipping
 * records whose Child is false. RecordAt searches the list for an exact Index, so a gap in the
 * numbers ends either walk: going forward it returns current, going back it returns the home page.
 */
#include "wizard/core/PageOrder.h"

#include "document/classSite.h"

namespace pagestead {

namespace {

const char* const HOME_KEY = "index";

classPage* RecordAt(classSite& site, int index)
{
    for (classPage& page : site.Pages)
        if (page.Index == index)
            return &page;
    return nullptr;
}

}  // namespace

classPage& NextPage(classSite& site, classPage& current)
{
    // The home page counts as -1, so its next page is sought from Index 0; from Index 3 the walk
    // tries 4, then 5 if 4 is not a Child.
    int position = (&current == &site.HomePage || SameKey(current.Key, HOME_KEY)) ? -1 : current.Index;
    // Every step moves one record on, so the walk ends within the list's length.
    for (std::size_t steps = 0; steps <= site.Pages.size(); ++steps) {
        classPage* record = RecordAt(site, position + 1);
        if (!record)
            return current;
        if (record->Child)
            return *record;
        ++position;
    }
    return current;
}

classPage& PreviousPage(classSite& site, classPage& current)
{
    if (&current == &site.HomePage || SameKey(current.Key, HOME_KEY) || current.Index == 0)
        return site.HomePage;
    int position = current.Index;
    for (std::size_t steps = 0; steps <= site.Pages.size(); ++steps) {
        classPage* record = RecordAt(site, position - 1);
        if (!record)
            return site.HomePage;
        if (record->Child)
            return *record;
        --position;
    }
    return site.HomePage;
}

}  // namespace pagestead
