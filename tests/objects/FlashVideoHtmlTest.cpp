/*
 * Tests how Flash animations and video or sound objects become HTML when a site is exported. The
 * user's media file is copied into the site's "images" folder under a lower-case name with
 * underscores for spaces, and a tag sized from the object refers to it. The fixture gives the site
 * a frmClass helper built from a fake measurer, a fake converter and a message recorder, and it
 * exports into "Site" inside a temporary program folder. The failure test brackets each BuildHTML
 * between BeginBuild and EndBuild, so that LastBuild reports the failed path and the warned files
 * for that one build.
 */
#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/ObjectTestSupport.h"
#include "objects/classObjFlash.h"
#include "objects/classObjVideo.h"
#include "objects/frmClass.h"
#include "support/FakeMeasurer.h"
#include "util/FileHelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

// Flash and video objects built into the export folder "Site" of a temporary folder; the
// user's media lie in its folder "media".
class FlashVideoHtml : public ::testing::Test {
protected:
    FlashVideoHtml()
    {
        // The folder is made up front so that copies succeed; the failure test later replaces it
        // with a plain file to make writing fail.
        std::filesystem::create_directories(Exported("images"));
        std::filesystem::create_directories(m_folder.path() / "media");
        site.SetExportFolder((m_folder.path() / "Site").string());
        site.SetHelper(std::make_shared<frmClass>(measurer, converter, messages));
        page.Key = "fair";
    }

    // Writes a media file of the user's and gives its path as stored in the project, its
    // separators written with sep.
    std::string Media(const std::string& name, char sep = '/')
    {
        // The content "bytes of <name>" lets each test check that the exported copy really is the
        // user's file.
        std::ofstream(m_folder.path() / "media" / name) << "bytes of " << name;
        // The path is joined as a string rather than with the path operator, so that every
        // separator is exactly sep; with '\\' the build must still open "<tmp>\media\Intro
        // Movie.swf".
        return m_folder.path().string() + sep + "media" + sep + name;
    }

    std::filesystem::path Exported(const std::string& name) const { return m_folder.path() / "Site" / name; }

    std::string ErrorBox(const std::string& path, const std::string& error) const
    {
        // This is the markup expected when a build fails: the stored path, two line breaks, then
        // "Error" followed by the code and message.
        return "<DIV style=\"border: 1px solid; padding: 5px; text-align: center;\">" + path + "<BR><BR>Error " +
               error + "</DIV>";
    }

    // The failure test deletes VaError.log in this folder before each case, so Log() shows only
    // the lines written by that case.
    ScopedProgramFolder m_folder;
    test::FakeTextMeasurer measurer;
    test::FakePictureConverter converter;
    test::RecordingMessages messages;
    classSite site;
    classPage page;
};

TEST_F(FlashVideoHtml, AFlashAnimationIsCopiedAndEmbeddedAtItsSizeInTheObjectAndTheEmbed)
{
    classObjFlash flash;
    // The stored path uses backslashes, yet the exported name is lowered with its space replaced:
    // "Intro Movie.swf" becomes "intro_movie.swf".
    flash.FileName = Media("Intro Movie.swf", '\\');
    flash.Width = 320;
    flash.Height = 240;
    // Streaming HTMLCode shows the error box in the output if the build fails.
    ASSERT_TRUE(flash.BuildHTML(site, page)) << flash.HTMLCode;
    EXPECT_EQ(flash.HTMLCode,
              "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
              "codebase=\"https://fpdownload.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0\" "
              "Width = \"320\" Height = \"240\" id=\"index\" ALIGN=\"absmiddle\">\r\n"
              "<PARAM NAME=menu VALUE=false>\r\n"
              "<PARAM NAME=movie VALUE=\"images\\intro_movie.swf\">\r\n"
              "<PARAM NAME=quality VALUE=high>\r\n"
              "<PARAM NAME=\"wmode\" VALUE=\"Opaque\">\r\n"
              "<EMBED src=\"images\\intro_movie.swf\" quality=high Width = \"320\" Height = \"240\" NAME=\"index\" "
              "ALIGN=\"absmiddle\" TYPE=\"application/x-shockwave-flash\" "
              "PLUGINSPAGE=\"https://www.adobe.com/go/getflashplayer\" menu=\"false\">\r\n"
              "</EMBED>\r\n"
              "</OBJECT>");
    EXPECT_EQ(flash.Height_Content, 240);
    EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/intro_movie.swf")), "bytes of Intro Movie.swf");
    // A successful copy writes nothing to the error log.
    EXPECT_EQ(m_folder.Log(), "");
}

TEST_F(FlashVideoHtml, SoundsAreHiddenOrShowOnlyTheControlBarVideosTakeTheirHeight)
{
    struct Case {
        std::string file;
        std::int16_t width;
        std::int16_t height;
        bool loop;
        bool controls;
        std::string name;
        std::string tag;
        std::int16_t heightContent;
    };
    // Sounds (mp3, wav, mid, wma) get HEIGHT 0 and hidden=true without controls, or a 45-pixel
    // control bar with them. Videos (avi, mp4) keep their own height either way. Height_Content
    // follows the HEIGHT that is written, so music.mp3 at 150 becomes 0 without controls and 45
    // with them.
    const Case cases[] = {
        {"music.mp3", 300, 150, true, false, "music.mp3",
         "<EMBED WIDTH=\"300\" HEIGHT=\"0\" SRC=\"images\\music.mp3\" loop=true ShowControls=false autostart=true "
         "hidden=true ShowPositionControls=false>",
         0},
        {"music.mp3", 300, 150, true, true, "music.mp3",
         "<EMBED WIDTH=\"300\" HEIGHT=\"45\" SRC=\"images\\music.mp3\" loop=true ShowControls=true autostart=true "
         "hidden=false ShowPositionControls=false>",
         45},
        // The extension is that of the cleaned, lower-case name.
        {"SONG.MP3", 200, 150, false, false, "song.mp3",
         "<EMBED WIDTH=\"200\" HEIGHT=\"0\" SRC=\"images\\song.mp3\" loop=false ShowControls=false autostart=true "
         "hidden=true ShowPositionControls=false>",
         0},
        {"Fanfare.Wav", 200, 150, true, true, "fanfare.wav",
         "<EMBED WIDTH=\"200\" HEIGHT=\"45\" SRC=\"images\\fanfare.wav\" loop=true ShowControls=true autostart=true "
         "hidden=false ShowPositionControls=false>",
         45},
        {"tune.mid", 200, 150, true, false, "tune.mid",
         "<EMBED WIDTH=\"200\" HEIGHT=\"0\" SRC=\"images\\tune.mid\" loop=true ShowControls=false autostart=true "
         "hidden=true ShowPositionControls=false>",
         0},
        {"talk.wma", 200, 150, true, false, "talk.wma",
         "<EMBED WIDTH=\"200\" HEIGHT=\"0\" SRC=\"images\\talk.wma\" loop=true ShowControls=false autostart=true "
         "hidden=true ShowPositionControls=false>",
         0},
        {"clip.avi", 480, 270, false, false, "clip.avi",
         "<EMBED WIDTH=\"480\" HEIGHT=\"270\" SRC=\"images\\clip.avi\" loop=false ShowControls=false autostart=true "
         "hidden=false ShowPositionControls=false>",
         270},
        {"Our Kitchen.MP4", 480, 270, true, true, "our_kitchen.mp4",
         "<EMBED WIDTH=\"480\" HEIGHT=\"270\" SRC=\"images\\our_kitchen.mp4\" loop=true ShowControls=true "
         "autostart=true hidden=false ShowPositionControls=false>",
         270},
    };
    // A fresh video object is used for each case, but the images folder is shared; the second
    // music.mp3 case writes over the first copy.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + (c.controls ? " with controls" : ""));
        classObjVideo video;
        video.FileName = Media(c.file);
        video.Width = c.width;
        video.Height = c.height;
        video.DoLoop = c.loop;
        video.ShowControls = c.controls;
        EXPECT_TRUE(video.BuildHTML(site, page));
        EXPECT_EQ(video.HTMLCode, c.tag);
        EXPECT_EQ(video.Height_Content, c.heightContent);
        EXPECT_EQ(ScopedProgramFolder::ReadAll(Exported("images/" + c.name)), "bytes of " + c.file);
    }
}

TEST_F(FlashVideoHtml, AFileThatCannotBeCopiedGivesTheErrorBoxAtThePlayersHeight)
{
    const std::string media = (m_folder.path() / "media").string() + "/";
    classObjFlash flash;
    flash.Key = "2_00";
    // Only Height is set: the error box takes the player's height (240 here, 270 for the video) as
    // Height_Content.
    flash.Height = 240;
    classObjVideo video;
    video.Key = "3_00";
    video.Height = 270;
    struct Case {
        std::string what;
        PageObject* object;
        std::function<std::string()> file;  // makes the file and gives its stored path
        std::string error;
        int heightContent;
        std::string log;
        std::string failedPath = {};  // a copy that cannot be written ends the build
    };
    // A missing file gives error 53, a file in a system folder or a text file offered as a video
    // gives 75, and an "images" that is a file gives 76 from CreatePath. Only the last sets
    // FailedPath; the others are warnings.
    const Case cases[] = {
        {"missing animation", &flash, [&] { return media + "Gone.swf"; }, "53: File not found", 240,
         "FileCopyEx: " + media + "Gone.swf -> " + Exported("images/gone.swf").string() + ": 53 (File not found).\r\n"},
        {"system file as an animation", &flash, [&] { return std::string("/etc/passwd"); },
         "75: The file lies in a system or private folder (/etc/passwd)", 240,
         "FileCopyEx: /etc/passwd -> " + Exported("images/passwd").string() +
             ": 75 (The file lies in a system or private folder (/etc/passwd)).\r\n"},
        {"a text as a video", &video, [&] { return Media("notes.txt"); },
         "75: Not a video or sound file (avi, mp4, mpg, webm, wmv, mp3, wav, ogg, mid ...)", 270,
         "FileCopyEx: " + media + "notes.txt -> " + Exported("images/notes.txt").string() +
             ": 75 (Not a video or sound file (avi, mp4, mpg, webm, wmv, mp3, wav, ogg, mid ...)).\r\n"},
        {"images is not a folder", &video,
         [&] {
             // The folder is swapped for a plain file, so creating the output path fails. This
             // case comes last because nothing restores the folder afterwards.
             std::filesystem::remove_all(Exported("images"));
             std::ofstream(Exported("images")) << "a file";
             return Media("clip.avi");
         },
         "76: Not a directory", 270, "CreatePath: " + Exported("images").string() + ": 76 (Not a directory).\r\n",
         Exported("images").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(m_folder.path() / "VaError.log");
        // The lambda runs here, so the folder swap happens just before this build.
        const std::string file = c.file();
        // The same two objects serve every case; only FileName changes between them.
        if (c.object == &flash)
            flash.FileName = file;
        else
            video.FileName = file;
        // The bracket makes LastBuild describe just this object's build.
        site.Helper()->BeginBuild(site.ExportFolder());
        EXPECT_FALSE(c.object->BuildHTML(site, page));
        site.Helper()->EndBuild();
        EXPECT_EQ(c.object->HTMLCode, ErrorBox(file, c.error));
        // The height stays that of the player even when the build fails.
        EXPECT_EQ(c.object->Height_Content, c.heightContent);
        EXPECT_EQ(m_folder.Log(), c.log);
        const BuildReport& report = site.Helper()->LastBuild();
        EXPECT_EQ(report.FailedPath, c.failedPath);
        // A file the build rejects is listed as "page key, object key, stored path". When a write
        // fails instead, FailedPath is set and no warning is listed.
        EXPECT_EQ(test::WarnedFiles(report), c.failedPath.empty()
                                                 ? std::vector<std::string>{"fair " + c.object->Key + " " + file}
                                                 : std::vector<std::string>{});
    }
    // After every case, Site holds nothing but the entry "images", so no stray copy was written.
    EXPECT_EQ(test::Listing(m_folder.path() / "Site"), "images\n") << "nothing else was written";
}

TEST_F(FlashVideoHtml, WithoutAFileNameThereIsNoHtmlAndTheHeightStays)
{
    classObjFlash flash;
    classObjVideo video;
    // The casts give the braced list a single element type; BuildHTML is then called through the
    // PageObject base.
    for (PageObject* object : {static_cast<PageObject*>(&flash), static_cast<PageObject*>(&video)}) {
        object->HTMLCode = "old";
        object->Height_Content = 33;
        // With no file name the build returns false and clears HTMLCode, but Height_Content keeps
        // its earlier 33.
        EXPECT_FALSE(object->BuildHTML(site, page));
        EXPECT_EQ(object->HTMLCode, "");
        EXPECT_EQ(object->Height_Content, 33);
    }
    int files = 0;
    // CountFiles adds into files; zero means nothing was copied for either object.
    CountFiles(Exported("images").string(), files);
    EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace pagestead
