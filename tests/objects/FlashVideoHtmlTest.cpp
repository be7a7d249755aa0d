#include "TestSupport.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjFlash.h"
#include "objects/classObjVideo.h"
#include "util/FileHelpers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pagestead {
namespace {

using test::ScopedProgramFolder;

// Flash and video objects built into the export folder "Site" of a temporary folder; the
// user's media lie in its folder "media".
class FlashVideoHtml : public ::testing::Test {
protected:
    FlashVideoHtml()
    {
        std::filesystem::create_directories(Exported("images"));
        std::filesystem::create_directories(m_folder.path() / "media");
        site.SetExportFolder((m_folder.path() / "Site").string());
        page.Key = "fair";
    }

    // Writes a media file of the user's and gives its path as stored in the project, its
    // separators written with sep.
    std::string Media(const std::string& name, char sep = '/')
    {
        std::ofstream(m_folder.path() / "media" / name) << "bytes of " << name;
        return m_folder.path().string() + sep + "media" + sep + name;
    }

    std::filesystem::path Exported(const std::string& name) const { return m_folder.path() / "Site" / name; }

    std::string ErrorBox(const std::string& path) const
    {
        return "<DIV style=\"border: 1px solid; padding: 5px; text-align: center;\">" + path +
               "<BR><BR>Error 53: No such file or directory</DIV>";
    }

    ScopedProgramFolder m_folder;
    classSite site;
    classPage page;
};

TEST_F(FlashVideoHtml, AFlashAnimationIsCopiedAndEmbeddedAtItsSizeInTheObjectAndTheEmbed)
{
    classObjFlash flash;
    flash.FileName = Media("Intro Movie.swf", '\\');
    flash.Width = 320;
    flash.Height = 240;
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
    const std::string missing = (m_folder.path() / "media").string() + "/";
    const std::string log = "FileCopyEx: " + missing + "Gone.swf -> " + Exported("images/gone.swf").string() +
                            ": 53 (No such file or directory).\r\n";

    classObjFlash flash;
    flash.FileName = missing + "Gone.swf";
    flash.Height = 240;
    EXPECT_FALSE(flash.BuildHTML(site, page));
    EXPECT_EQ(flash.HTMLCode, ErrorBox(missing + "Gone.swf"));
    EXPECT_EQ(flash.Height_Content, 240);
    EXPECT_EQ(m_folder.Log(), log);

    classObjVideo video;
    video.FileName = missing + "gone.mp3";
    video.ShowControls = true;
    EXPECT_FALSE(video.BuildHTML(site, page));
    EXPECT_EQ(video.HTMLCode, ErrorBox(missing + "gone.mp3"));
    EXPECT_EQ(video.Height_Content, 45);

    // The folder "images" is missing: the copy fails although the file is there.
    std::filesystem::remove_all(Exported("images"));
    video.FileName = Media("clip.avi");
    video.Height = 270;
    EXPECT_FALSE(video.BuildHTML(site, page));
    EXPECT_EQ(video.HTMLCode, ErrorBox(video.FileName));
    EXPECT_EQ(video.Height_Content, 270);
}

TEST_F(FlashVideoHtml, WithoutAFileNameThereIsNoHtmlAndTheHeightStays)
{
    classObjFlash flash;
    classObjVideo video;
    for (PageObject* object : {static_cast<PageObject*>(&flash), static_cast<PageObject*>(&video)}) {
        object->HTMLCode = "old";
        object->Height_Content = 33;
        EXPECT_FALSE(object->BuildHTML(site, page));
        EXPECT_EQ(object->HTMLCode, "");
        EXPECT_EQ(object->Height_Content, 33);
    }
    int files = 0;
    CountFiles(Exported("images").string(), files);
    EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace pagestead
