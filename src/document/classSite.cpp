/*
 * Holds the defaults of a new site, the folder and page width that depend on the menu type, and
 * the reading and writing of the project file. PutInFile writes the site fields, the home page and
 * the page list. GetFromFile and GetFromFile_v2x share GetSiteFields and GetPages, and differ only
 * in which fields each format carries. FromBytes picks the reader by the signature text and checks
 * a document that was read whole with CheckDocument, while ToBytes always writes the current
 * signature first. Save and Load wrap these with the stored-path handling and the error log.
 */
#include "document/classSite.h"

#include "document/DocumentCheck.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/StoredPaths.h"
#include "util/AtomicSave.h"
#include "util/ErrorLog.h"
#include "util/FileHelpers.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/Texts.h"

namespace pagestead {
namespace {

// The signature is a counted string of six control characters; it picks the reader.
constexpr std::string_view SIGNATURE_3 = "\x0F\x03\x02\x0B\x07\x08";
// FromBytes maps each signature to one ProjectFormat: SIGNATURE_3 to Current, SIGNATURE_2P to
// Packed and SIGNATURE_2 to Oldest.
constexpr std::string_view SIGNATURE_2P = "\x0B\x02\x07\x08\x03\x0F";
constexpr std::string_view SIGNATURE_2 = "\x07\x0B\x02\x0F\x08\x03";

}  // namespace

// A new document holds one home page with the key "index" that counts as a page; its export folder
// and home title come from the program's texts.
classSite::classSite() : m_ExportFolder(LoadText(3006))
{
    HomePage.Key = "index";
    HomePage.Child = true;
    HomePage.Title = LoadText(3004);
}

std::string classSite::ExportFolder() const
{
    // During a preview build the stored folder is left as it is, and generation goes into Temp
    // instead.
    if (BuildTest)
        return (ProgramFolder() / "Temp").string();
    return m_ExportFolder;
}

std::string classSite::GetModelsFolder() const
{
    switch (StructureType) {
    case 0: return "Models/Vertical";
    case 1: return "Models/Horizontal";
    // Any other StructureType gives an empty models folder, and TemplateFolder then finds no
    // template.
    default: return "";
    }
}

int classSite::GetPageWidth() const
{
    switch (StructureType) {
    case 0: return 606;
    case 1: return 762;
    // With a width of 0, every object width worked out from it comes out at zero or below.
    default: return 0;
    }
}

void classSite::PutInFile(RecordWriter& f) const
{
    // The fields go out in the order GetSiteFields reads them, so a new field must be added to
    // both at the same place.
    f.Text(Title, "Title");
    f.Text(AuthorName, "AuthorName");
    f.Text(AuthorEmail, "AuthorEmail");
    f.Text(Description, "Description");
    f.Text(Keywords, "Keywords");
    f.Text(Note, "Note");
    f.Text(Icon, "Icon");
    f.Long(StructureType);
    f.Text(ModelPath, "ModelPath");
    f.Text(m_ExportFolder, "ExportFolder");
    Menu.PutInFile(f);
    Custom.PutInFile(f);
    f.Colour(LinkActiveColor);
    f.Colour(LinkVisitedColor);
    f.Colour(LinkOverColor);
    f.Colour(LinkOverBackColor);
    f.Boolean(LinkOverBackColorEnabled);
    f.Boolean(LinkUnderline);
    f.Text(FTPAddress, "FTPAddress");
    f.Text(FTPLogin, "FTPLogin");
    // The flag is written before the password so that the reader knows whether a password follows;
    // with the flag false, no password reaches the file.
    f.Boolean(FTPSavePassword);
    if (FTPSavePassword)
        f.Text(FTPPassword, "FTPPassword");
    f.Text(FTPFolder, "FTPFolder");
    HomePage.PutInFile(f);
    // HomePage is written apart from Pages and is not included in the page count.
    f.Count(Pages.size(), "page count");
    for (const auto& page : Pages)
        page.PutInFile(f);
}

void classSite::GetFromFile(RecordReader& f)
{
    // The current format carries both the icon and the custom template.
    GetSiteFields(f, false, true);
    HomePage.GetFromFile(f);
    GetPages(f, false, false);
}

void classSite::GetFromFile_v2x(RecordReader& f, bool bPack)
{
    // Format 2P carries the custom template and format 2 does not, so bPack decides both the
    // custom template and Hidden.
    GetSiteFields(f, true, bPack);
    HomePage.GetFromFile_v2x(f, bPack);
    GetPages(f, true, bPack);
}

// The page count and the page records; a second page with a key already in Pages fails
// the read.
void classSite::GetPages(RecordReader& f, bool older, bool bPack)
{
    // The smallest record differs by format: the older one has a four-byte layout mode, no Hidden,
    // and no Rows, Cols or object count, because a mode outside 1 to 11 reads no objects.
    const std::size_t count =
        f.Count("page count", older ? classPage::MIN_OLDER_RECORD_BYTES : classPage::MIN_RECORD_BYTES);
    Pages.Reserve(count);
    for (std::size_t i = 0; i < count && f.ok(); ++i) {
        auto page = std::make_unique<classPage>();
        if (older)
            page->GetFromFile_v2x(f, bPack);
        else
            page->GetFromFile(f);
        // A page whose read failed is dropped here rather than added half read.
        if (!f.ok())
            break;
        const std::string key = page->Key;
        // Add refuses a key already in Pages; the new page is then dropped and the read fails,
        // while the pages read earlier stay.
        if (!Pages.Add(key, std::move(page)))
            f.Fail(ERR_DUPLICATE_KEY, "A second page with the key '" + ShortText(key) + "'");
    }
}

// Fields 2 to 24 of the site record. The older formats have no icon, and format 2 no
// custom template.
void classSite::GetSiteFields(RecordReader& f, bool older, bool withCustom)
{
    const RecordReader::Scope scope(f, "the site");
    f.Text(Title, "Title");
    f.Text(AuthorName, "AuthorName");
    f.Text(AuthorEmail, "AuthorEmail");
    f.Text(Description, "Description");
    f.Text(Keywords, "Keywords");
    f.Text(Note, "Note");
    if (!older)
        f.Text(Icon, "Icon");
    f.Long(StructureType, "StructureType");
    f.Text(ModelPath, "ModelPath");
    f.Text(m_ExportFolder, "ExportFolder");
    Menu.GetFromFile(f);
    if (withCustom)
        Custom.GetFromFile(f);
    f.Colour(LinkActiveColor, "LinkActiveColor");
    f.Colour(LinkVisitedColor, "LinkVisitedColor");
    f.Colour(LinkOverColor, "LinkOverColor");
    f.Colour(LinkOverBackColor, "LinkOverBackColor");
    f.Boolean(LinkOverBackColorEnabled, "LinkOverBackColorEnabled");
    f.Boolean(LinkUnderline, "LinkUnderline");
    f.Text(FTPAddress, "FTPAddress");
    f.Text(FTPLogin, "FTPLogin");
    f.Boolean(FTPSavePassword, "FTPSavePassword");
    if (FTPSavePassword)
        f.Text(FTPPassword, "FTPPassword");
    f.Text(FTPFolder, "FTPFolder");
}

std::string classSite::ToBytes(ErrorInfo* error) const
{
    RecordWriter f;
    // 64 KiB is only a starting capacity; the writer still grows beyond it.
    f.Reserve(64 * 1024);
    // The signature is written as a counted text, which is how FromBytes reads it, and it is
    // always the current one, so saving a project read from an older format converts it.
    f.Text(std::string(SIGNATURE_3), "signature");
    PutInFile(f);
    if (!f.ok()) {
        if (error)
            *error = {ERR_CORRUPT, f.Error()};
        return {};
    }
    return f.TakeBytes();
}

std::vector<std::string> classSite::LossyFields() const
{
    RecordWriter f;
    // The site is written to a scratch writer only to collect the fields it could not store; the
    // bytes themselves are thrown away.
    PutInFile(f);
    return f.LossyFields();
}

bool classSite::FromBytes(std::span<const std::uint8_t> bytes, ErrorInfo* error)
{
    RecordReader f(bytes);
    std::string signature;
    f.Text(signature, "signature");
    if (!f.ok() || (signature != SIGNATURE_3 && signature != SIGNATURE_2P && signature != SIGNATURE_2)) {
        if (error)
            *error = {ERR_INVALID_FORMAT, "Invalid file format"};
        return false;
    }
    if (signature == SIGNATURE_3) {
        // The format is set before the body is read, so LoadedFormat reports it even after a
        // failed read.
        m_format.value = ProjectFormat::Current;
        GetFromFile(f);
    } else {
        const bool bPack = signature == SIGNATURE_2P;
        m_format.value = bPack ? ProjectFormat::Packed : ProjectFormat::Oldest;
        GetFromFile_v2x(f, bPack);
    }
    // Whatever follows the last page record is ignored. A document that was read whole is
    // checked before anything else trusts it.
    if (f.ok()) {
        // CheckDocument runs only after a complete read; after a failed read, the reader's own
        // error is reported instead.
        if (const auto problem = CheckDocument(*this)) {
            if (error)
                *error = {ERR_CORRUPT, problem->Text()};
            return false;
        }
    }
    if (!f.ok() && error)
        *error = f.error();
    return f.ok();
}

bool classSite::Save(const std::string& sFileName, ErrorInfo* error) const
{
    ErrorInfo failure;
    // Files in the project's folder are stored relative to it (see StoredPaths.h).
    const std::string bytes = ProjectBytesFor(*this, ProjectFolderOf(NativePath(sFileName)), failure);
    // Nothing is written when the bytes could not be made, so the old file stays as it was.
    if (failure.number == 0)
        SaveFileAtomically(NativePath(sFileName), bytes, failure);
    if (failure.number == 0)
        return true;
    WriteErrorLog("Site.Save", failure);
    if (error)
        *error = std::move(failure);
    return false;
}

bool classSite::Load(const std::string& sFileName, ErrorInfo* error)
{
    ErrorInfo failure;
    std::string bytes;
    // The file size is capped by MAX_PROJECT_FILE_SIZE, and FromBytes runs only when the file was
    // read.
    const bool read = ReadFileBytes(sFileName, bytes, failure, MAX_PROJECT_FILE_SIZE) &&
                      FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &failure);
    // Paths stored relative to the project's folder become absolute again, also in what
    // a failed load leaves in the document.
    ResolveStoredPaths(*this, ProjectFolderOf(NativePath(sFileName)));
    if (read)
        return true;
    WriteErrorLog("Site.Load", failure);
    if (error)
        *error = std::move(failure);
    return false;
}

}  // namespace pagestead
