#include "objects/classObjBrowser.h"

#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/frmClass.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/HtmlHelpers.h"
#include "util/PathHelpers.h"
#include "util/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace pagestead {

void classObjBrowser::PutFields(RecordWriter& f) const
{
    f.Count(ListItem.size(), "entry count");
    for (const auto& item : ListItem)
        item.PutInFile(f);
    f.Boolean(CreatePopUp);
    f.Integer(PopWidth);
    f.Integer(PopHeight);
    f.Integer(ImagePerRow);
    f.Integer(BorderWidth);
    f.Colour(BackColor);
    f.Colour(DescriptionColor);
    f.Colour(PopBgColor);
    f.Colour(PopTxtColor);
}

void classObjBrowser::GetFields(RecordReader& f)
{
    const std::size_t count = f.Count("entry count", classListItem::MIN_RECORD_BYTES);
    ListItem.reserve(ListItem.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i)
        ListItem.emplace_back().GetFromFile(f);
    f.Boolean(CreatePopUp, "CreatePopUp");
    f.Integer(PopWidth, "PopWidth");
    f.Integer(PopHeight, "PopHeight");
    f.Integer(ImagePerRow, "ImagePerRow");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(DescriptionColor, "DescriptionColor");
    f.Colour(PopBgColor, "PopBgColor");
    f.Colour(PopTxtColor, "PopTxtColor");
}

void classObjBrowser::GetFromFile_v2x(RecordReader& f, bool bPack)
{
    MakeWholePageObject();
    const RecordReader::Scope scope(f, "image browser '" + Key + "'");
    const std::size_t count = f.Count("entry count", bPack ? 8 : 4);
    ListItem.reserve(ListItem.size() + count);
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        auto& item = ListItem.emplace_back();
        f.Text(item.FileName, "ListItem.FileName");
        if (bPack)
            f.Text(item.Title, "ListItem.Title");
    }
    f.Boolean(CreatePopUp, "CreatePopUp");
    f.Integer(PopWidth, "PopWidth");
    f.Integer(PopHeight, "PopHeight");
    f.Integer(ImagePerRow, "ImagePerRow");
    f.Integer(BorderWidth, "BorderWidth");
    f.Colour(BackColor, "BackColor");
    f.Colour(PopBgColor, "PopBgColor");
    if (bPack)
        f.Colour(DescriptionColor, "DescriptionColor");
}

PictureSize FitPicture(int w, int h, int X, int Y)
{
    const auto round = [](float value) { return static_cast<int>(std::nearbyint(value)); };
    PictureSize size{X, Y};
    if (w > 0 && h > 0) {
        const auto fw = static_cast<float>(w);
        const auto fh = static_cast<float>(h);
        if (h < w) {
            size.Height = round(fh / fw * static_cast<float>(X));
            if (size.Height > Y)
                size = {round(fw / fh * static_cast<float>(Y)), Y};
        } else {
            size.Width = round(fw / fh * static_cast<float>(Y));
            if (size.Width > X)
                size = {X, round(fh / fw * static_cast<float>(X))};
        }
    }
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

std::string JpegPictureName(std::string_view cleanedName)
{
    const std::string extension = GetFileExtension(cleanedName);
    const char* digit = extension == "bmp" ? "0" : extension == "gif" ? "1" : extension == "dib" ? "2" : nullptr;
    if (!digit)
        return std::string(cleanedName);
    return std::string(cleanedName.substr(0, cleanedName.size() - extension.size() - 1)) + digit + ".jpg";
}

namespace {

// The tiles of one build: so many to a row, each side pixels square, the thumbnails at
// most thumbWidth wide.
struct TileLayout {
    int perRow = 1;
    int side = 0;
    int thumbWidth = 0;
};

// W is the object's width, B the margin, r the user's tiles per row. Single precision;
// the first side is truncated, the sides tried with fewer tiles are rounded (halves to
// even). The reduction stops at one tile per row, however narrow the cell.
TileLayout LayOutTiles(int W, int B, int r)
{
    const auto side = [W](int perRow) { return static_cast<float>(W - 5) / static_cast<float>(perRow) - 5.0f; };
    TileLayout tiles;
    tiles.perRow = std::max(r, 1);  // a record may hold 0 or less
    tiles.side = static_cast<int>(side(tiles.perRow));
    tiles.thumbWidth = tiles.side - 2 * B - 2;
    if (tiles.thumbWidth < 48) {
        while (tiles.thumbWidth <= 48 && tiles.perRow > 1) {
            --tiles.perRow;
            tiles.side = static_cast<int>(std::nearbyint(side(tiles.perRow)));
            tiles.thumbWidth = tiles.side - 2 * B - 2;
        }
    }
    return tiles;
}

// "pop_", the picture name without as many characters as the user's file's extension
// has, and "html". A file without an extension gets ".html" all the same, so that the
// browser takes the page for a page.
std::string PopUpPageName(const std::string& pictureName, const std::string& fileName)
{
    const std::size_t extension = GetFileExtension(fileName).size();
    if (extension == 0)
        return "pop_" + pictureName + ".html";
    return "pop_" + pictureName.substr(0, pictureName.size() - std::min(extension, pictureName.size())) + "html";
}

std::string Num(int n)
{
    return std::to_string(n);
}

// Builds the tiles of one gallery; the pictures go into the gallery's folder.
class TileWriter {
public:
    TileWriter(const classObjBrowser& gallery, const classSite& site, const classPage& page, frmClass& helper,
               const TileLayout& tiles)
        : m_gallery(gallery), m_site(site), m_helper(helper), m_converter(helper.Converter()),
          m_output(helper.Output(site)), m_pageKey(page.Key), m_htmlFolder(page.Key + "/" + gallery.Key + "/"),
          m_logFolder(page.Key + "\\" + gallery.Key + "\\"), m_pageTitle(page.Title), m_tiles(tiles)
    {
    }

    // The tile of one entry, or false, with the failure logged, when its picture cannot be
    // loaded.
    bool Tile(const classListItem& item, std::string& html)
    {
        const int S = m_tiles.side;
        const int B = m_gallery.BorderWidth;
        std::string title;
        int H = 0;
        if (!Trim(item.Title).empty()) {
            title = item.Title;
            H = m_helper.GetTextHeight(title, m_tiles.thumbWidth, S - 48 - 2 * B - 2);
            title = ReplaceText(title, "\r\r\n", "<BR>");
        }
        const PictureSize thumbBox{m_tiles.thumbWidth, S - 2 * B - H};

        std::string description;
        int D = 0;
        if (m_gallery.CreatePopUp && !Trim(item.Description).empty()) {
            description = item.Description;
            D = m_helper.GetTextHeight(description, m_gallery.PopWidth - 20, m_gallery.PopHeight - 140);
            description = ReplaceText(ReplaceText(description, "\r\r\n", "<BR>"), "\r\n", "<BR>");
        }
        const PictureSize popUpBox{m_gallery.PopWidth - 20, m_gallery.PopHeight - D - 40};

        // One load serves both sizes: the converter may decode at the larger of them.
        const PictureSize needed = m_gallery.CreatePopUp ? PictureSize{std::max(thumbBox.Width, popUpBox.Width),
                                                                       std::max(thumbBox.Height, popUpBox.Height)}
                                                         : thumbBox;
        // A missing or refused file is not read: it is passed over as a file that does not load.
        if (ErrorInfo refused;
            !m_helper.CheckSource(item.FileName, SourceKind::Picture, m_pageKey, m_gallery.Key, refused)) {
            WriteErrorLog("ImageBrowser_BuildHTML: Load " + item.FileName + " (" +
                          Num(PictureConverter::ERROR_CANNOT_READ) + ")");
            return false;
        }
        if (!m_converter.LoadFile(item.FileName, needed.Width, needed.Height)) {
            WriteErrorLog("ImageBrowser_BuildHTML: Load " + item.FileName + " (" + Num(m_converter.FXError()) + ")");
            m_helper.Warn(m_pageKey, m_gallery.Key, item.FileName,
                          {ERR_INVALID_FORMAT, "The picture cannot be loaded"});
            return false;
        }
        const std::string cleaned = CleanFileName(item.FileName);
        const std::string name = JpegPictureName(cleaned);

        std::string popUpPage;
        if (m_gallery.CreatePopUp) {
            popUpPage = PopUpPageName(name, item.FileName);
            std::string picture;
            PictureSize size{m_converter.Width(), m_converter.Height()};
            if (size.Width <= popUpBox.Width && size.Height <= popUpBox.Height) {
                picture = cleaned;
                if (ErrorInfo error;
                    !m_output.CopyFile(item.FileName, File(LowerCase(picture)), error) && !m_output.Failed())
                    m_helper.Warn(m_pageKey, m_gallery.Key, item.FileName, error);
            } else {
                picture = name;
                size = FitPicture(size.Width, size.Height, popUpBox.Width, popUpBox.Height);
                SaveJpeg(size, name);
            }
            m_output.WriteText(File(popUpPage), PopUpPage(picture, size, D, description));
        }

        // The thumbnail is always resampled, from the picture as the pop-up left it.
        const PictureSize thumb =
            FitPicture(m_converter.Width(), m_converter.Height(), thumbBox.Width, thumbBox.Height);
        SaveJpeg(thumb, "p_" + name);

        const auto& g = m_gallery;
        html += "\t\t<TD WIDTH=\"" + Num(100 / m_tiles.perRow) + "%\" VALIGN=\"TOP\">\r\n";
        html += "<DIV style=\"position:relative; width:" + Num(S) + "px; height:" + Num(S) +
                "px; border: 1px outset; background-color: " + ColorToHTML(g.BackColor) + ";";
        if (g.CreatePopUp)
            html += " cursor:hand;";
        html += "\"";
        if (g.CreatePopUp)
            html += " onClick=\"javascript:popUpWin('" + m_htmlFolder + popUpPage + "'," + Num(g.PopWidth) + "," +
                    Num(g.PopHeight) + ",'no');\"";
        html += ">\r\n";
        // The top offset halves B exactly; both offsets are truncated after the division.
        const int top = static_cast<int>((S - B / 2.0 - H - thumb.Height - 2) / 2.0);
        const int left = (S - thumb.Width) / 2 - 2;
        html += "<IMG SRC=\"" + m_htmlFolder + "p_" + name + "\" WIDTH=\"" + Num(thumb.Width) + "\" HEIGHT=\"" +
                Num(thumb.Height) + "\" ALT=\"" + name + "\" style=\"position:absolute; top:" + Num(top) +
                "px; left:" + Num(left) + "px; border:1px inset\">";
        if (!title.empty())
            html += "<SPAN style=\"position:absolute; top:" + Num(S - B / 2 - H) + "px; left:" + Num(B) +
                    "px; width:" + Num(S - 2 * B) +
                    "px; font-family:Arial; font-size:8pt; color:" + ColorToHTML(g.DescriptionColor) +
                    "; text-align:center\">" + title + "</SPAN>";
        html += "</DIV>\r\n"
                "\t\t</TD>\r\n";
        return true;
    }

private:
    // Resamples the loaded picture and saves it as a JPEG file with a lower-case name; a
    // failure is logged with the converter's error code and the tile still names the file.
    void SaveJpeg(const PictureSize& size, const std::string& name)
    {
        if (!m_converter.Resize(size.Width, size.Height) || !m_helper.SaveJPEG(m_site, File(LowerCase(name))))
            WriteErrorLog("ImageBrowser_BuildHTML: Save " + m_logFolder + name + " (" + Num(m_helper.SaveErrorCode()) +
                          ")");
    }

    // The page of the pop-up window: the picture centred above the description.
    std::string PopUpPage(const std::string& picture, const PictureSize& size, int D,
                          const std::string& description) const
    {
        const auto& g = m_gallery;
        std::string page = "<HTML><HEAD><TITLE>" + m_pageTitle + "</TITLE></HEAD>\r\n";
        page += "<BODY BGCOLOR=\"" + ColorToHTML(g.PopBgColor) + "\" LEFTMARGIN=\"0\" TOPMARGIN=\"0\">\r\n";
        page += "<IMG SRC=\"" + picture + "\" WIDTH=\"" + Num(size.Width) + "\" HEIGHT=\"" + Num(size.Height) +
                "\" BORDER=\"0\" style=\"position:absolute; top:" + Num((g.PopHeight - D - 20 - size.Height) / 2) +
                "px; left:" + Num((g.PopWidth - size.Width) / 2) +
                "px; FILTER:progid:DXImageTransform.Microsoft.Shadow(direction=135,color=#000000,strength=3)\">\r\n";
        // The width of the description is written without a unit.
        page += "<SPAN style=\"position:absolute; top:" + Num(g.PopHeight - D - 20) +
                "px; left:10px; width:" + Num(g.PopWidth - 20) +
                "; font-family:Arial; font-size:8pt; color:" + ColorToHTML(g.PopTxtColor) + "; text-align:center\">" +
                description + "</SPAN>\r\n";
        page += "</BODY></HTML>";
        return page;
    }

    // A file of the gallery's folder.
    SitePath File(const std::string& name) const { return {m_pageKey, m_gallery.Key, name}; }

    const classObjBrowser& m_gallery;
    const classSite& m_site;
    frmClass& m_helper;
    PictureConverter& m_converter;
    OutputFolder& m_output;
    const std::string m_pageKey;
    const std::string m_htmlFolder;  // relative to the page, "/" separated
    const std::string m_logFolder;   // in log lines
    const std::string m_pageTitle;
    const TileLayout m_tiles;
};

}  // namespace

bool classObjBrowser::BuildHTML(const classSite& oSite, const classPage& oPage)
{
    if (ListItem.empty())
        return false;
    frmClass& helper = *oSite.Helper();
    if (!helper.Output(oSite).CreateFolder({oPage.Key, Key}))
        return false;

    const TileLayout tiles = LayOutTiles(oPage.GetObjectWidth(oSite, *this), BorderWidth, ImagePerRow);
    const int r = tiles.perRow;
    helper.Font = Font::Make("Arial", 8);
    TileWriter writer(*this, oSite, oPage, helper, tiles);

    std::string html = "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"5\" WIDTH=\"100%\">\r\n"
                       "\t<TR>\r\n";
    const int count = static_cast<int>(ListItem.size());
    const int rows = (count - 1) / r + 1;
    for (int i = 1; i <= r * rows; ++i) {
        if (i > count) {
            html += "\t\t<TD WIDTH=\"" + Num(100 / r) + "%\">&nbsp;</TD>\r\n";
            continue;
        }
        if (!writer.Tile(ListItem[static_cast<std::size_t>(i - 1)], html))
            continue;
        if ((i - 1) % r == r - 1 && i < count)
            html += "\t</TR>\r\n"
                    "\t<TR>\r\n";
    }
    html += "\t</TR>\r\n"
            "</TABLE>\r\n";
    helper.Converter().Release();

    Height_Content = static_cast<std::int16_t>(rows * (tiles.side + 5) + 5);
    HTMLCode = std::move(html);
    return true;
}

}  // namespace pagestead
