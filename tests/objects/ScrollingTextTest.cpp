/*
 * Checks two text-object outputs: the MARQUEE opening tag built from scroll settings, and the
 * counter image tag built from what a counter dialog answers. The first test pairs classRollOver
 * values with the exact opening tag, and the text given to BuildHTML must follow that tag
 * unchanged before </MARQUEE>. The second test uses a scripted dialog that records the choice
 * InsertCounter offers and then either confirms a fixed answer or cancels.
 */
#include "document/classPage.h"
#include "objects/classObjText.h"
#include "objects/classRollOver.h"

#include <gtest/gtest.h>

namespace pagestead {
namespace {

TEST(ScrollingText, TheMarqueeCarriesTheSettingsInItsOrder)
{
    struct Case {
        classRollOver settings;
        const char* opening;
    };
    // Out-of-range values (7 and -1) leave the behavior and direction attributes empty instead of
    // failing, and only the case with its fifth value true gets the stop and start mouse handlers.
    const Case cases[] = {
        {{}, "<MARQUEE behavior=scroll direction=up height=150 scrolldelay=1 scrollamount=5>"},
        {{true, 300, 2, 1, true, 12},
         "<MARQUEE behavior=alternate direction=down height=300 scrolldelay=1 scrollamount=12 "
         "onmouseover='this.stop()' onmouseout='this.start()'>"},
        {{true, 40, 1, 0, false, 1}, "<MARQUEE behavior=slide direction=up height=40 scrolldelay=1 scrollamount=1>"},
        {{true, 40, 7, -1, false, 1}, "<MARQUEE behavior= direction= height=40 scrolldelay=1 scrollamount=1>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.settings.BuildHTML("<B>news</B>"), std::string(c.opening) + "<B>news</B></MARQUEE>");
}

// Records the choice InsertCounter offers before any answer, overwrites it with the scripted
// answer only when confirming, and returns false to act as a cancel.
class ScriptedCounter : public CounterDialog {
public:
    ScriptedCounter(bool confirm, CounterChoice answer) : m_confirm(confirm), m_answer(std::move(answer)) {}
    bool AskCounter(CounterChoice& choice) override
    {
        offered = choice;
        if (m_confirm)
            choice = m_answer;
        return m_confirm;
    }
    CounterChoice offered;

private:
    bool m_confirm;
    CounterChoice m_answer;
};

TEST(Counter, TheTagNamesTheCounterProgramThePageTheStyleAndTheDigits)
{
    classPage home;
    home.Key = "index";
    // A default-built answer yields what was offered, 5 digits under _vti_bin, and the page key
    // "index" gains ".html".
    ScriptedCounter defaults(true, {});
    EXPECT_EQ(classObjText::InsertCounter(defaults, home),
              "<img alt=\"Counter\" src=\"_vti_bin/fpcount.exe/?Page=index.html|Image=0|Digits=5\">");
    EXPECT_EQ(defaults.offered.Digits, 5);
    EXPECT_EQ(defaults.offered.Folder, "_vti_bin");

    // An empty folder leaves the path starting at "/", and Image 3 and Digits 0 pass through as
    // given.
    ScriptedCounter root(true, {3, 0, ""});
    EXPECT_EQ(classObjText::InsertCounter(root, home),
              "<img alt=\"Counter\" src=\"/fpcount.exe/?Page=index.html|Image=3|Digits=0\">");
    ScriptedCounter cancelled(false, {});
    // A cancelled dialog gives an empty tag.
    EXPECT_EQ(classObjText::InsertCounter(cancelled, home), "");
}

}  // namespace
}  // namespace pagestead
