/*
 * Stores a slide show's pictures and settings, and builds the show twice for each page. The first
 * is an in-page show whose pictures go into a folder named by the page key. The second is a
 * full-screen page "ss_<key>.html" whose pictures go into the folder "ss_<key>". BuildHTML
 * computes the frame size for each and calls BuildSlideShow. BuildSlideShow loads each picture
 * into the helper's shared converter and copies it, or shrinks it, into the folder. It then writes
 * the first picture visibly, the framing table, the control buttons, and one hidden IMG per
 * picture. GetFields and GetFromFile_v2x share GetShowFields; only GetFields reads the two
 * trailing booleans.
 */
#include "objects/classObjSlideShow.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjBrowser.h"
#include "objects/frmClass.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"
#include "util/Texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace pagestead {

void classObjSlideShow::PutFields(RecordWriter& f) const
{
    // The count comes before the names, and the rest follows the order in which GetShowFields and
    // then GetFields read it.
    f.Count(Images.size(), "picture count");
    for (const auto& image : Images)
        f.Text(image, "Images");
    f.Integer(BorderWidth);
    f.Colour(BackColor);
    f.Colour(ForeColor);
    f.Integer(Width);
    f.Integer(Height);
    f.Integer(Effect);
    f.Integer(AutoDelay);
    f.Boolean(EnableFullScreen);
    f.Boolean(AutoStart);
}

void classObjSlideShow::GetFields(RecordReader& f)
{
    GetShowFields(f);
    f.Boolean(EnableFullScreen, "EnableFullScreen");
    f.Boolean(AutoStart, "AutoStart");
}

void classObjSlideShow::GetFromFile_v2x(RecordReader& f, bool /*bPack*/)
{
    // Formats 2 and 2P have no object prefix and no EnableFullScreen or AutoStart fields, so only
    // the shared fields are read.
    MakeWholePageObject();
    const RecordReader::Scope scope(f, "slide show '" + Key + "'");
    GetShowFields(f);
}

void classObjSlideShow::GetShowFields(RecordReader& f)
{
    const std::size_t count = f.Count("picture count", 4);
    // The pictures read are appended to any already in Images; they do not replace them.
    Images.reserve(Images.size() + count);
    // Reading stops as soon as the reader fails, so a damaged count does not add a long run of
    // empty names.
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        f.Text(Images.emplace_back(), "Images");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(ForeColor, "ForeColor");
    f.Integer(Width, "Width");
    f.Integer(Height, "Height");
    f.Integer(Effect, "Effect");
    f.Integer(AutoDelay, "AutoDelay");
}

// Maps Effect to a transition filter name for the frame's style. For example, 12 gives
// "Fade(Overlap=1.00)".
std::string classObjSlideShow::EffectFilter(int effect)
{
    // Two of the filters end with ";" and are written so.
    static constexpr std::array<std::string_view, 49> FILTERS = {
        "Barn(motion=out,orientation=vertical);",
        "Barn(motion=out,orientation=horizontal)",
        "Barn(motion=in,orientation=vertical);",
        "Barn(motion=in,orientation=horizontal)",
        "Blinds(Bands=15,direction=up)",
        "Blinds(Bands=15,direction=down)",
        "Blinds(Bands=15,direction=left)",
        "Blinds(Bands=15,direction=right)",
        "Checkerboard(Direction=up,SquaresX=4,SquaresY=4)",
        "Checkerboard(Direction=down,SquaresX=4,SquaresY=4)",
        "Checkerboard(Direction=left,SquaresX=4,SquaresY=4)",
        "Checkerboard(Direction=right,SquaresX=4,SquaresY=4)",
        "Fade(Overlap=1.00)",
        "GradientWipe(GradientSize=0.75,wipestyle=0,motion=forward)",
        "GradientWipe(GradientSize=0.75,wipestyle=0,motion=reverse)",
        "GradientWipe(GradientSize=0.75,wipestyle=1,motion=forward)",
        "GradientWipe(GradientSize=0.75,wipestyle=1,motion=reverse)",
        "Inset()",
        "Iris(irisstyle=PLUS,motion=out)",
        "Iris(irisstyle=PLUS,motion=in)",
        "Iris(irisstyle=DIAMOND,motion=out)",
        "Iris(irisstyle=DIAMOND,motion=in)",
        "Iris(irisstyle=CIRCLE,motion=out)",
        "Iris(irisstyle=CIRCLE,motion=in)",
        "Iris(irisstyle=CROSS,motion=out)",
        "Iris(irisstyle=CROSS,motion=in)",
        "Iris(irisstyle=SQUARE,motion=out)",
        "Iris(irisstyle=SQUARE,motion=in)",
        "Iris(irisstyle=STAR,motion=out)",
        "Iris(irisstyle=STAR,motion=in)",
        "RadialWipe(wipestyle=CLOCK)",
        "RadialWipe(wipestyle=WEDGE)",
        "RadialWipe(wipestyle=RADIAL)",
        "Wheel(spokes=6)",
        "RandomBars(orientation=horizontal)",
        "RandomBars(orientation=vertical)",
        "RandomDissolve(duration=1)",
        "Slide(slidestyle=HIDE,Bands=1)",
        "Slide(slidestyle=SWAP,Bands=1)",
        "Slide(slidestyle=PUSH,Bands=1)",
        "Spiral(GridSizeX=8,GridSizeY=8)",
        "Zigzag(GridSizeX=6,GridSizeY=6)",
        "Stretch(stretchstyle=HIDE)",
        "Stretch(stretchstyle=PUSH)",
        "Stretch(stretchstyle=SPIN)",
        "Strips(motion=rightdown)",
        "Strips(motion=leftdown)",
        "Strips(motion=rightup)",
        "Strips(motion=leftup)",
    };
    // A negative effect, or one of 49 and above, gives an empty string, so the style gets no
    // filter name after the prefix.
    if (effect < 0 || effect >= static_cast<int>(FILTERS.size()))
        return {};
    return std::string(FILTERS[static_cast<std::size_t>(effect)]);
}

namespace {

std::string Num(int n)
{
    return std::to_string(n);
}

// Single precision, halves to even.
int ScaledSide(int numerator, int denominator, int side)
{
    // A record may hold a size of 0; the dialog allows no less than 10.
    const float ratio = static_cast<float>(numerator) / static_cast<float>(std::max(denominator, 1));
    // Example: ScaledSide(300, 400, 372) is 0.75 × 372 = 279.
    return static_cast<int>(std::nearbyint(ratio * static_cast<float>(side)));
}

// A button under the show: a 15 × 15 picture of the site's "images" folder.
std::string Button(const std::string& onClick, const std::string& alt, const std::string& picture)
{
    // onClick is inserted as it stands, so callers pass script that contains no double quote.
    return "<IMG onclick=\"" + onClick + "\" ALT=\"" + alt + "\" SRC=\"images/" + picture +
           "\" BORDER=\"0\" HEIGHT=\"15\" WIDTH=\"15\" style=\"position: relative; top:5px; cursor:hand\">&nbsp;&nbsp;";
}

}  // namespace

std::string classObjSlideShow::BuildSlideShow(const classSite& oSite, int iFrameWidth, int iFrameHeight,
                                              const std::string& sPageKey, bool bFullScreen) const
{
    frmClass& helper = *oSite.Helper();
    PictureConverter& converter = helper.Converter();
    OutputFolder& output = helper.Output(oSite);
    // d is both the output folder for the pictures and the prefix of their SRC addresses.
    const std::string& d = sPageKey;
    // The page's key names the page the warnings are about, the show's folder without "ss_".
    const std::string pageKey = bFullScreen && d.starts_with("ss_") ? d.substr(3) : d;
    // n counts every picture, including any skipped below, and is the count passed to the PlayStop
    // and doTrans calls.
    const int n = static_cast<int>(Images.size());

    std::string visible;
    std::string hidden;
    // Numbering starts at 1 to match the "img_" IDs. A skipped picture leaves a gap in those IDs,
    // and if the first one is skipped, no picture is shown visibly at first.
    for (int i = 1; i <= n; ++i) {
        const std::string& p = Images[static_cast<std::size_t>(i - 1)];
        // A missing or refused file is not read: it is passed over as a file that does not load.
        if (ErrorInfo refused; !helper.CheckSource(p, SourceKind::Picture, pageKey, Key, refused)) {
            WriteErrorLog("SlideShow_BuildHTML: Load " + p + " (" + Num(PictureConverter::ERROR_CANNOT_READ) + ")");
            continue;
        }
        // The frame size is passed to the loader before the fit test below.
        if (!converter.LoadFile(p, iFrameWidth, iFrameHeight)) {
            WriteErrorLog("SlideShow_BuildHTML: Load " + p + " (" + Num(converter.FXError()) + ")");
            helper.Warn(pageKey, Key, p, {ERR_INVALID_FORMAT, "The picture cannot be loaded"});
            continue;
        }
        std::string name = CleanFileName(p);
        PictureSize size{converter.Width(), converter.Height()};
        // A picture that fits the frame on both sides is copied untouched. A copy error is warned
        // about only while the output as a whole has not failed.
        if (size.Width <= iFrameWidth && size.Height <= iFrameHeight) {
            if (ErrorInfo error; !output.CopyFile(p, {d, LowerCase(name)}, error) && !output.Failed())
                helper.Warn(pageKey, Key, p, error);
        } else {
            // Oversized pictures become JPEGs under a name that keeps bmp, gif and dib pictures of
            // the same base name apart.
            name = JpegPictureName(name);
            // Example: 1200 × 800 into a 372 × 279 frame is wider than high, so it takes the width
            // 372 and a height of 800 / 1200 × 372 = 248.
            size = FitPicture(size.Width, size.Height, iFrameWidth, iFrameHeight);
            // A failed resize or save is only logged; the tag below still names the JPEG at its
            // fitted size.
            if (!converter.Resize(size.Width, size.Height) || !helper.SaveJPEG(oSite, {d, LowerCase(name)}))
                WriteErrorLog("SlideShow_BuildHTML: Save " + d + "\\" + name + " (" + Num(helper.SaveErrorCode()) +
                              ")");
        }
        const std::string source =
            "SRC=\"" + d + "/" + name + "\" WIDTH=\"" + Num(size.Width) + "\" HEIGHT=\"" + Num(size.Height) + "\"";
        // Only the first picture is shown in the frame. With AutoStart, its onLoad starts playback
        // with n and AutoDelay.
        if (i == 1) {
            visible = "<IMG ";
            if (AutoStart)
                visible += "onLoad=\"PlayStop(" + Num(n) + "," + Num(AutoDelay) + ",1)\" ";
            visible += source + " BORDER=\"0\">";
        }
        // Every picture, the first included, also gets a hidden, absolutely positioned copy,
        // appended after the whole show.
        hidden += "<IMG ID=\"img_" + Num(i) + "\" " + source + " style=\"visibility: hidden; position: absolute\">\r\n";
    }

    const std::string B = Num(BorderWidth);
    // The frame is a three-by-three table. The rows and columns BorderWidth pixels wide surround a
    // ForeColor cell, which holds div_Main at the frame size with the Effect filter.
    std::string html = "<TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" BGCOLOR=\"" +
                       ColorToHTML(BackColor) + "\" style=\"border: 1px outset\">\r\n";
    html += "<TR><TD COLSPAN=\"3\" HEIGHT=\"" + B + "\"></TD></TR>\r\n";
    html += "<TR><TD WIDTH=\"" + B + "\"></TD>\r\n";
    html += "<TD BGCOLOR=\"" + ColorToHTML(ForeColor) + "\" style=\"border: 1px inset\">\r\n";
    html += "<DIV ID=\"div_Main\" style=\"width:" + Num(iFrameWidth) + "px; height:" + Num(iFrameHeight) +
            "px; filter: progid:DXImageTransform.Microsoft." + EffectFilter(Effect) + "\">";
    html += "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" WIDTH=\"100%\" HEIGHT=\"100%\">"
            "<TR><TD WIDTH=\"100%\"><CENTER>" +
            visible + "</CENTER></TD></TR></TABLE></DIV>";
    html += "</TD><TD WIDTH=\"" + B + "\"></TD></TR>\r\n";
    html += "<TR><TD COLSPAN=\"3\" HEIGHT=\"" + B + "\"></TD>\r\n";
    html += "</TR></TABLE>\r\n";
    html += "\r\n";

    // With AutoStart there are no buttons and no button pictures are copied; BuildHTML's height
    // then leaves out the 25-pixel button row.
    if (!AutoStart) {
        std::vector<std::string> pictures = {"SS_Prev.gif", "SS_Next.gif", "SS_Play.gif", "SS_Pause.gif"};
        if (bFullScreen)
            pictures.emplace_back("SS_Close.gif");
        else if (EnableFullScreen)
            pictures.emplace_back("SS_FullScreen.gif");
        // The button pictures come from the program's Res folder and are copied in lower case, the
        // form in which the buttons name them. A failed copy is warned about under the object key
        // "program" with no page key.
        const std::string resources = (ProgramFolder() / "Res").string();
        for (const std::string& picture : pictures) {
            if (ErrorInfo error;
                !output.CopyFile(resources + "/" + picture, {"images", LowerCase(picture)}, error) && !output.Failed())
                helper.Warn("", "program", resources + "/" + picture, error);
        }

        html += "<CENTER>";
        // The full-screen button opens "ss_" + d + ".html", the page that BuildHTML writes for the
        // same key.
        if (bFullScreen)
            html += Button("javascript:window.close()", LoadText(3050), "ss_close.gif");
        else if (EnableFullScreen)
            html += Button("javascript:popUpWin('ss_" + d + ".html',-1,-1)", LoadText(3051), "ss_fullscreen.gif");
        html += Button("doTrans(-1," + Num(n) + ",0)", LoadText(3052), "ss_prev.gif");
        html += Button("doTrans(1," + Num(n) + ",0)", LoadText(3053), "ss_next.gif");
        html += "<IMG NAME=\"cmd_Auto\" ALT=\"Play\" onclick=\"PlayStop(" + Num(n) + "," + Num(AutoDelay) +
                ",0)\" SRC=\"images/ss_play.gif\" BORDER=\"0\" HEIGHT=\"15\" WIDTH=\"15\" style=\"position: relative; "
                "top:5px; cursor:hand\">&nbsp;&nbsp;";
        html += "</CENTER>";
    }
    // The converter is released only once, after every picture has been handled.
    converter.Release();
    return html + hidden;
}

bool classObjSlideShow::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    // With no pictures nothing is built, and HTMLCode and Height_Content keep their old values.
    if (Images.empty())
        return false;
    OutputFolder& output = oSite.Helper()->Output(oSite);
    const std::string& k = oPage.Key;
    const int B = BorderWidth;
    if (!output.CreateFolder({k}))
        return false;

    // The in-page area: the show's own size, or, in a narrower cell, the cell's width with
    // the show's proportions.
    const int W = oPage.GetObjectWidth(oSite, *this);
    // Example: Width 400, Height 300 and a BorderWidth of 10 give a 376 × 276 frame. In a cell 300
    // wide, the frame becomes 276 wide and ScaledSide(300, 400, 276) = 207 high.
    int w = Width - 2 * B - 4;
    int h = Height - 2 * B - 4;
    if (W < Width) {
        w = W - 2 * B - 4;
        h = ScaledSide(Height, Width, w);
    }
    // HTMLCode is set before the full-screen folder is created. If that creation fails, the method
    // returns false with the in-page show already written.
    HTMLCode = BuildSlideShow(oSite, w, h, k, false);
    // Example: 20 + 276 + 4 + 25 = 325 with the button row; the sum is cast to int16 without
    // clamping.
    Height_Content = static_cast<std::int16_t>(2 * B + h + 4 + (AutoStart ? 0 : 25));

    if (!output.CreateFolder({"ss_" + k}))
        return false;
    // The full-screen area, for a window of 800 × 600 with the button row.
    w = 800 - 2 * B - 4;
    h = ScaledSide(Height, Width, w);
    if (h > 600 - 2 * B - 4 - 25) {
        h = 600 - 2 * B - 4 - 25;
        w = ScaledSide(Width, Height, h);
    }
    const std::string page = "<HTML><HEAD>\r\n"
                             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/settings.js\"></SCRIPT>\r\n"
                             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/arrays.js\"></SCRIPT>\r\n"
                             "\t<SCRIPT LANGUAGE=\"JavaScript\" SRC=\"res/engine.js\"></SCRIPT>\r\n"
                             "</HEAD><BODY LEFTMARGIN=\"0\" TOPMARGIN=\"0\" BGCOLOR=\"#000000\" SCROLL=\"No\">\r\n"
                             "<TABLE ALIGN=\"CENTER\" VALIGN=\"MIDDLE\" WIDTH=\"100%\" HEIGHT=\"100%\" BORDER=\"0\" "
                             "CELLPADDING=\"0\" CELLSPACING=\"0\" BGCOLOR=\"#000000\"><TR><TD>\r\n" +
                             BuildSlideShow(oSite, w, h, "ss_" + k, true) +
                             "\r\n"
                             "</TD></TR></TABLE></BODY></HTML>";
    // The full-screen page is written next to its picture folder, and the write's result is the
    // method's result.
    return output.WriteText({"ss_" + k + ".html"}, page);
}

}  // namespace pagestead
