/*
 * Checks that classLink::BuildHTML turns each link action and its pipe-separated Data into the
 * opening anchor tag, that a Description adds ViewTip and HideTip handlers, and that local files
 * are copied into the export folder or given a pop-up page of their own. The LinkHtml fixture
 * gives the site an export folder inside a scoped program folder, plus a helper built from a fake
 * measurer, a fake picture converter and a message recorder. Anchor renders a link against that
 * site, the page "news" and the object "0_00". Further tests check GetDescription's caption and
 * how classObjText::AddLink assigns Ids through a scripted LinkEditor.
 */
#include "TestSupport.h"
#include "document/classSite.h"
#include "objects/ObjectTestSupport.h"
#include "objects/classObjText.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

class LinkHtml : public ::testing::Test {
protected:
    // The site title reappears as the TITLE of generated pop-up pages. The page key "news" and
    // object key "0_00" match the pop-up page name news_pop0_002.html that a later test expects.
    LinkHtml()
    {
        site.Title = "Bakery";
        site.SetExportFolder((m_folder.path() / "site").string());
        // Action 3 writes copied files and pop-up pages here, so the folder is created before any
        // link is rendered.
        std::filesystem::create_directories(m_folder.path() / "site");
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        page.Key = "news";
        object.Key = "0_00";
    }

    // Id defaults to 2, which is the Id seen in the expected pop-up page name.
    std::string Anchor(std::int32_t action, const std::string& data, std::int16_t id = 2)
    {
        classLink link;
        link.Action = action;
        link.Data = data;
        link.Id = id;
        return link.BuildHTML(site, page, object);
    }

    std::filesystem::path Exported(const std::string& name) const { return m_folder.path() / "site" / name; }

    // Writes a small file beside, not inside, the site folder, so finding it under Exported
    // afterwards shows that BuildHTML copied it.
    std::filesystem::path Source(const std::string& name) const
    {
        const auto path = m_folder.path() / name;
        std::ofstream(path) << "data";
        return path;
    }

    ScopedProgramFolder m_folder;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    test::RecordingMessages messages;
    classSite site;
    classPage page;
    classObjText object;
};

TEST_F(LinkHtml, EveryActionGivesItsAnchor)
{
    struct Case {
        std::int32_t action;
        std::string data;
        std::string anchor;
    };
    // For action 2 the second field is the page key and a third field of 1 adds TARGET="_New";
    // action 4 keeps the URL with the same flag; actions 7 and 8 turn a quote in the title or
    // message into \' inside the script string; action 9 puts ss_ before the slideshow name;
    // actions 10 and 0 give an empty string.
    const Case cases[] = {
        {1, "", "<A HREF=\"#\">"},
        {2, "Home\\News|news|1", "<A HREF=\"news.html\" TARGET=\"_New\">"},
        {2, "Home\\News|news|0", "<A HREF=\"news.html\">"},
        {4, "http://example.com|0", "<A HREF=\"http://example.com\">"},
        {4, "http://example.com|1", "<A HREF=\"http://example.com\" TARGET=\"_New\">"},
        {5, "anna@example.com", "<A HREF=\"mailto:anna@example.com\">"},
        {6, "", "<A HREF=\"javascript:window.print()\">"},
        {7, "http://it's.example|Anna's bakery",
         "<A HREF=\"javascript:window.external.AddFavorite('http://it's.example','Anna\\'s bakery')\">"},
        {8, "It's done", "<A HREF=\"javascript:alert('It\\'s done')\">"},
        {9, "gallery", "<A HREF=\"javascript:popUpWin('ss_gallery.html',-1,-1)\">"},
        {10, "", ""},
        {0, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Anchor(c.action, c.data), c.anchor) << c.action << " " << c.data;
}

// Default fields give background #FFFFE1, two #000000 colours, size 2 and fade 1. In the second
// case BackgColor 0x0000FF comes out as #FF0000, so the low byte holds red, and CRLF becomes <BR>.
TEST_F(LinkHtml, AToolTipCallsViewTipWithItsColoursSizeAndFade)
{
    classLink link;
    link.Description = "Hello";
    EXPECT_EQ(link.BuildHTML(site, page, object),
              "<A HREF=\"#\" onmouseover=\"ViewTip('Hello','#FFFFE1','#000000','#000000',2,1)\" "
              "onMouseOut=\"HideTip()\">");
    link.Description = "It's \"two\"\r\nlines";
    link.TextSize = 0;
    link.DoFade = false;
    link.BackgColor = 0x0000FF;
    EXPECT_EQ(link.BuildHTML(site, page, object),
              "<A HREF=\"#\" onmouseover=\"ViewTip('It\\'s \"two\"<BR>lines','#FF0000','#000000','#000000',0,0)\" "
              "onMouseOut=\"HideTip()\">");
}

// Data for action 3 is path|mode|width|height|flag. "Annual Report.PDF" is exported as
// "annual_report.pdf": lower case, with the space turned into an underscore. Mode 1 adds a
// new-window target, mode 2 calls popUpWin with the width and height and 'yes' for a last field of
// 1, and mode 7 gives an empty string.
TEST_F(LinkHtml, ALocalFileIsCopiedIntoTheSiteUnderItsCleanedName)
{
    const auto report = Source("Annual Report.PDF");
    EXPECT_EQ(Anchor(3, report.string() + "|1|500|500|1"), "<A HREF=\"annual_report.pdf\" TARGET=\"_New\">");
    EXPECT_TRUE(std::filesystem::exists(Exported("annual_report.pdf")));
    EXPECT_EQ(Anchor(3, report.string() + "|2|400|300|1"),
              "<A HREF=\"javascript:popUpWin('annual_report.pdf',400,300,'yes');\">");
    EXPECT_EQ(Anchor(3, report.string() + "|7|400|300|1"), "") << "an unknown window mode";
}

// The whole anchor of a local file for each window mode, with and without a tool-tip: only
// the new window has a TARGET, and it comes before the tool-tip.
TEST_F(LinkHtml, ALocalFileOpensInTheWindowItsModeNames)
{
    const auto report = Source("Annual Report.PDF");
    const std::string tip = " onmouseover=\"ViewTip('Figures','#FFFFE1','#000000','#000000',2,1)\" "
                            "onMouseOut=\"HideTip()\"";
    struct Case {
        const char* mode;
        const char* description;
        std::string anchor;
    };
    const Case cases[] = {
        {"0", "", "<A HREF=\"annual_report.pdf\">"},
        {"0", "Figures", "<A HREF=\"annual_report.pdf\"" + tip + ">"},
        {"1", "", "<A HREF=\"annual_report.pdf\" TARGET=\"_New\">"},
        {"1", "Figures", "<A HREF=\"annual_report.pdf\" TARGET=\"_New\"" + tip + ">"},
        {"2", "Figures", "<A HREF=\"javascript:popUpWin('annual_report.pdf',500,400,'yes');\"" + tip + ">"},
    };
    // A new link for each case, so a Description from one case cannot leak into the next.
    for (const Case& c : cases) {
        classLink link;
        link.Action = 3;
        link.Data = report.string() + "|" + c.mode + "|500|400|1";
        link.Description = c.description;
        EXPECT_EQ(link.BuildHTML(site, page, object), c.anchor) << "mode " << c.mode << " " << c.description;
    }
}

// A picture in mode 2 is not linked directly. A page holding the image and a Close button is
// written with CRLF line ends, and popUpWin opens it with 640x480 and 'no', because the last field
// is 0.
TEST_F(LinkHtml, APictureInAPopUpWindowGetsAPageOfItsOwn)
{
    const auto photo = Source("photo.jpg");
    EXPECT_EQ(Anchor(3, photo.string() + "|2|640|480|0"),
              "<A HREF=\"javascript:popUpWin('news_pop0_002.html',640,480,'no');\">");
    EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("news_pop0_002.html")),
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "\t<TITLE>Bakery</TITLE>\r\n"
              "</HEAD>\r\n"
              "<BODY>\r\n"
              "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\">\r\n"
              "\t<TR><TD WIDTH=\"100%\" VALIGN=\"MIDDLE\">\r\n"
              "<CENTER><IMG SRC=\"photo.jpg\" BORDER=\"0\"></CENTER>\r\n"
              "\t</TD></TR>\r\n"
              "\t<TR><TD WIDTH=\"100%\" HEIGHT=\"30\" VALIGN=\"BOTTOM\">\r\n"
              "<CENTER><INPUT TYPE=\"BUTTON\" style=\"font-family:Tahoma; font-size:12px; border:1px outset; "
              "background: #E4E4E4;\" VALUE=\"  Close  \" ONCLICK=\"window.close()\"></CENTER>\r\n"
              "\t</TD></TR>\r\n"
              "</TABLE></BODY>\r\n"
              "</HTML>\r\n");
}

// A default link shows "No link"; action 9 shows "SlideShow".
TEST(LinkCaption, TheCaptionIsTheActionsText)
{
    classLink link;
    EXPECT_EQ(link.GetDescription(), "No link");
    link.Action = 9;
    EXPECT_EQ(link.GetDescription(), "SlideShow");
}

// Answers the link dialog as a user would: with a fixed action, or by cancelling.
class ScriptedLinkEditor : public LinkEditor {
public:
    explicit ScriptedLinkEditor(std::int32_t action, bool confirm = true) : m_action(action), m_confirm(confirm) {}
    // Records whether tips were offered, and sets the action only when confirming. The return
    // value tells AddLink whether the dialog was accepted.
    bool EditLink(classLink& link, bool bEnableTip) override
    {
        tipsOffered = bEnableTip;
        if (m_confirm)
            link.Action = m_action;
        return m_confirm;
    }
    bool tipsOffered = false;

private:
    std::int32_t m_action;
    bool m_confirm;
};

// Ids 1, 2 and 4 are taken, so the gap 3 is used. Passing the existing Id 4 edits that link and
// returns 4. Id 9 is not in the list, so it acts like 0 and takes the next free Id, 5, since 1 to
// 4 are now all used.
TEST(AddLink, ANewLinkTakesTheSmallestFreeId)
{
    classObjText text;
    for (const std::int16_t id : {1, 2, 4}) {
        classLink link;
        link.Id = id;
        link.Action = 2;
        text.Links.push_back(link);
    }
    ScriptedLinkEditor pageLink(2);
    EXPECT_EQ(text.AddLink(pageLink, 0), 3);
    EXPECT_TRUE(pageLink.tipsOffered);
    ASSERT_EQ(text.Links.size(), 4u);
    EXPECT_EQ(text.Links.back().Id, 3);
    EXPECT_EQ(text.AddLink(pageLink, 4), 4) << "an existing link keeps its Id";
    EXPECT_EQ(text.AddLink(pageLink, 9), 5) << "an unknown Id makes a new link";
}

TEST(AddLink, NoLinkOrCancelAddsNothing)
{
    classObjText text;
    ScriptedLinkEditor noLink(1);
    // Action 1 gives 0 and stores nothing, just like a cancelled dialog.
    EXPECT_EQ(text.AddLink(noLink, 0), 0);
    ScriptedLinkEditor cancel(2, false);
    EXPECT_EQ(text.AddLink(cancel, 0), 0);
    EXPECT_TRUE(text.Links.empty());
}

}  // namespace
}  // namespace pagestead
