/*
 * Holds the Next and Back table of the step panels and resolves an entry's rule into a Step
 * against the open site and the current page. A panel not in the table, such as a pop-up, gets an
 * empty Step, so the window stays where it is.
 */
#include "wizard/core/Navigation.h"

#include "document/classSite.h"
#include "util/Texts.h"
#include "wizard/core/PageOrder.h"

#include <array>

namespace pagestead {

namespace {

constexpr int CUSTOM_TEMPLATE_TEXT = 3024;

using enum WayRule;

// Pop-up panels are not here: they are left with Ok and Cancel.
constexpr std::array<PanelWays, 12> PANEL_ORDER = {{
    // panel  Next                      Back
    {0, {To, 1}, {None}},
    {1, {To, 2}, {To, 0}},
    {2, {To, 3}, {To, 1}},
    {3, {To, 4}, {To, 2}},
    {4, {CustomTemplate, 14, 5}, {To, 3}},
    {14, {To, 5}, {To, 4}},
    {5, {HomePage, 7}, {CustomTemplate, 14, 4}},
    {7, {PageAfter, 7, 13}, {PageBefore, 7, 5}},
    {13, {To, 8}, {To, 7}},
    {8, {Build, 9}, {To, 13}},
    {9, {To, 10}, {To, 8}},
    {10, {Upload, 10}, {To, 9}},
}};

}  // namespace

const PanelWays* FindPanelWays(int panel)
{
    // A linear search of the twelve entries; null for any panel not listed.
    for (const PanelWays& ways : PANEL_ORDER)
        if (ways.panel == panel)
            return &ways;
    return nullptr;
}

bool UsesCustomTemplate(const classSite& site)
{
    // The template counts as custom only when ModelPath equals the loaded text exactly.
    return site.ModelPath == LoadText(CUSTOM_TEMPLATE_TEXT);
}

Step Navigate(int panel, Direction direction, classSite* site, classPage* current)
{
    const PanelWays* ways = FindPanelWays(panel);
    if (!ways)
        return {};
    const Way& way = direction == Direction::Next ? ways->next : ways->back;
    switch (way.rule) {
    case None: return {};
    case To: return {StepWork::None, way.to, nullptr};
    // Without a site the check fails and otherwise is taken: Next on panel 4 then leads to 5.
    case CustomTemplate: return {StepWork::None, site && UsesCustomTemplate(*site) ? way.to : way.otherwise, nullptr};
    case HomePage: return {StepWork::None, way.to, site ? &site->HomePage : nullptr};
    case PageAfter:
    case PageBefore: {
        // Without a site or a current page the page rules fall back to otherwise and leave the
        // page worked on unchanged.
        if (!site || !current)
            return {StepWork::None, way.otherwise, nullptr};
        classPage& page = way.rule == PageAfter ? NextPage(*site, *current) : PreviousPage(*site, *current);
        // A page equal to the current one counts as none further: Next on the last page of panel 7
        // leads to 13, while a further page keeps panel 7 and becomes the page worked on.
        return {StepWork::None, &page != current ? way.to : way.otherwise, &page};
    }
    case Build: return {StepWork::Build, way.to, nullptr};
    // The panel stays, whatever the upload's outcome.
    case Upload: return {StepWork::Upload, -1, nullptr};
    }
    return {};
}

}  // namespace pagestead
