#pragma once

namespace pagestead {

class classSite;
class classPage;

// The order of the step panels as Next and Back walk them, as one table: for each step
// panel, where each of the two buttons leads and under which condition.

enum class Direction { Next, Back };

// How a button leads on from a panel.
enum class WayRule {
    None,            // the button leads nowhere from this panel
    To,              // to `to`
    CustomTemplate,  // to `to` when the site's template is the custom one, else to `otherwise`
    HomePage,        // the home page becomes the page worked on, then to `to`
    PageAfter,       // the page after the current one: `to` when there is one, else `otherwise`
    PageBefore,      // the page before the current one: `to` when there is one, else `otherwise`
    Build,           // the site is built; `to` when the build succeeded, else the panel stays
    Upload,          // the site is uploaded; the panel stays
};

struct Way {
    WayRule rule = WayRule::None;
    int to = -1;
    int otherwise = -1;
};

struct PanelWays {
    int panel;
    Way next;
    Way back;
};

// The table itself, one entry per step panel in the order a user meets them.
const PanelWays* FindPanelWays(int panel);

// What the window does after Next or Back: the work to run first, then the panel to show
// and the page to work on.
enum class StepWork { None, Build, Upload };

struct Step {
    StepWork work = StepWork::None;
    // The panel shown next (after the work, when it succeeded); -1 when the panel stays.
    int panel = -1;
    // The page worked on from now on; null when it does not change.
    classPage* page = nullptr;
};

// Where direction leads from panel for site (null before a project is made) with current as
// the page worked on (ignored without a site).
Step Navigate(int panel, Direction direction, classSite* site, classPage* current);

// The site's template is the custom template (text 3024 stands in its ModelPath).
bool UsesCustomTemplate(const classSite& site);

}  // namespace pagestead
