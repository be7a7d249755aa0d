#pragma once

#include "document/KeyedList.h"
#include "document/classCustom.h"
#include "document/classMenu.h"
#include "document/classPage.h"
#include "util/ErrorLog.h"

#include "document/Transient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pagestead {

class RecordReader;
class RecordWriter;
class frmClass;

// The project format a file was read from.
enum class ProjectFormat { Current, Packed, Oldest };  // "3", "2P", "2"

// The root of the project document: one web site being built.
class classSite {
public:
    classSite();
    classSite(classSite&&) noexcept = default;
    classSite& operator=(classSite&&) noexcept = default;

    std::string Title;
    std::string AuthorName;
    std::string AuthorEmail;
    std::string Description;
    std::string Keywords;
    std::string Note;                // footer text of every page
    std::string Icon;                // copied to the site as favicon.ico
    std::int32_t StructureType = 0;  // 0 vertical menu, 1 horizontal menu
    std::string ModelPath;
    classMenu Menu;
    classCustom Custom;
    std::int32_t LinkActiveColor = 0xFF0000;
    std::int32_t LinkVisitedColor = 0xC000C0;
    std::int32_t LinkOverColor = 0xFF0000;
    std::int32_t LinkOverBackColor = 0xC0FFFF;
    bool LinkOverBackColorEnabled = false;
    bool LinkUnderline = true;
    std::string FTPAddress;
    std::string FTPLogin;
    bool FTPSavePassword = false;
    std::string FTPPassword;  // in the file only when FTPSavePassword is true
    std::string FTPFolder;
    classPage HomePage;
    KeyedList<classPage> Pages;

    // Not stored.
    bool WidthChanged = true;  // the page width may differ from the one last built for
    bool BuildTest = false;    // the current build is a preview build

    bool operator==(const classSite&) const = default;

    // The folder the site is generated into: the program folder's "Temp" during a
    // preview build, whatever is stored.
    std::string ExportFolder() const;
    const std::string& StoredExportFolder() const { return m_ExportFolder; }
    void SetExportFolder(std::string folder) { m_ExportFolder = std::move(folder); }

    // "Models/Vertical" or "Models/Horizontal", relative to the program folder; empty
    // for another menu type.
    std::string GetModelsFolder() const;
    // The usable page width in pixels: 606 with a vertical menu, 762 with a horizontal one.
    int GetPageWidth() const;
    bool PageExist(std::string_view sKey) const { return Pages.Exists(sKey); }

    // Writes the project in the current format, atomically: a failed save leaves the old
    // file as it was. Failures are logged under "Site.Save" and given in error.
    bool Save(const std::string& sFileName, ErrorInfo* error = nullptr) const;
    // Reads a project of any format into this new document. Failures are logged under
    // "Site.Load" and given in error; what was read before a failure stays in the document.
    bool Load(const std::string& sFileName, ErrorInfo* error = nullptr);

    // The whole project file as bytes, and the reading of one from memory. ToBytes gives
    // an error when a value cannot be stored; FromBytes the load's error.
    std::string ToBytes(ErrorInfo* error = nullptr) const;
    bool FromBytes(std::span<const std::uint8_t> bytes, ErrorInfo* error = nullptr);

    // The fields whose text holds characters the project file cannot store
    // (Windows-1252), as "page 'news' / object '0_00' / Text"; empty when none.
    std::vector<std::string> LossyFields() const;

    // The objects' toolbox for builds (measuring, pictures, messages), attached by the
    // front end that made the document.
    void SetHelper(std::shared_ptr<frmClass> helper) { m_helper.value = std::move(helper); }
    frmClass* Helper() const { return m_helper.value.get(); }

    // Progress of a build: a text and a percentage 0 to 100; the empty text ends it.
    using BuildStatusHandler = std::function<void(const std::string& sMessage, int iPercent)>;
    void OnBuildStatus(BuildStatusHandler handler) { m_buildStatus.value = std::move(handler); }

    // Generates the site into ExportFolder(): every page, or only the page with the key
    // sPageKeyToBuild (the shared files are written all the same). Needs a helper.
    // Defined by the generator.
    bool Build_All(const std::string& sPageKeyToBuild);

    // The format of the file last loaded into this document.
    ProjectFormat LoadedFormat() const { return m_format.value; }

    void PutInFile(RecordWriter& f) const;
    void GetFromFile(RecordReader& f);
    void GetFromFile_v2x(RecordReader& f, bool bPack);

private:
    void GetSiteFields(RecordReader& f, bool older, bool withCustom);
    void GetPages(RecordReader& f, bool older, bool bPack);
    // Hands the measurer every text the pages about to be built will measure.
    void MeasureAhead(bool withHomePage, const std::function<bool(const classPage&)>& builds);

    void RaiseBuildStatus(const std::string& sMessage, int iPercent) const
    {
        if (m_buildStatus.value)
            m_buildStatus.value(sMessage, iPercent);
    }

    std::string m_ExportFolder;
    Transient<ProjectFormat> m_format;
    Transient<std::shared_ptr<frmClass>> m_helper;
    Transient<BuildStatusHandler> m_buildStatus;
};

}  // namespace pagestead
