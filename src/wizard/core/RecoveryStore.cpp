/*
 * Keeps a crash-recovery copy of the open project in a per-process slot of files that share a
 * name: the project copy, an INI file saying what it is a copy of, and a lock file. Write locks
 * the slot before the first save and rewrites the copy and its information on each call. Leftovers
 * lists the other slots whose lock file can be locked now, meaning their wizard is gone, and reads
 * their INI values through Unescape. Restore or Discard then acts on one of those entries.
 * RemoveOwn deletes this slot's files and releases the lock, and the destructor releases it but
 * keeps the files.
 */
#include "wizard/core/RecoveryStore.h"

#include "document/classSite.h"
#include "util/IniFile.h"
#include "util/ProgramFolder.h"
#include "util/SystemError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace pagestead {
namespace {

// The INI section that holds all three keys of a slot's information file.
constexpr const char* SECTION = "Recovery";
// Large enough for any path with every byte escaped.
constexpr std::int32_t VALUE_SIZE = 65536;

// Percent-encodes every byte outside the printable range "!" to "~", and also "%" and both quote
// marks, so that the value survives one INI line. For example, "a b" becomes "a%20b", "%" becomes
// "%25" and byte 0xC3 becomes "%C3".
std::string Escape(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte is compared unsigned, so bytes of 0x80 and above count as greater than '~' and
        // get escaped.
        if (byte < '!' || byte > '~' || c == '%' || c == '"' || c == '\'') {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Returns the value of one hexadecimal digit in either case, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text Escape made; a "%" not followed by two hexadecimal digits stays as it is.
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the "%". So "%4" at the end, or "%zz", is copied through
        // unchanged, and "%4a" decodes like "%4A".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) << 4 | HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "<process id>-<nanoseconds since 1970>", the time made to increase within the process so
// that two stores of one process never share a name.
std::string MakeSlotName()
{
    static std::atomic<std::int64_t> last{0};
    // Nanoseconds since the epoch, raised to one more than the last name handed out when the clock
    // has not moved on or has gone back.
    std::int64_t now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    std::int64_t previous = last.load();
    do {
        now = std::max(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, now));
    return std::to_string(::getpid()) + "-" + std::to_string(now);
}

// Creates every missing folder of the path with mode 0700.
bool MakeFolders(const fs::path& folder, std::string& error)
{
    // Builds the path one component at a time from its root, so that every ancestor is tried in
    // turn and not only the last folder.
    fs::path current = folder.root_path();
    for (const auto& component : folder.relative_path()) {
        if (component.empty())
            continue;
        current /= component;
        // EEXIST is accepted here because a file of that name may also exist, and the directory
        // check below catches it.
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "Cannot create the folder " + current.string() +
                    " for the recovery copies: " + ErrorFromErrno().description;
            return false;
        }
        std::error_code ec;
        if (!fs::is_directory(current, ec)) {
            error = "Cannot create the folder " + current.string() +
                    " for the recovery copies: a file of that name is in the way.";
            return false;
        }
    }
    return true;
}

// True while a running store holds the lock: the file is there and cannot be locked now.
bool IsLocked(const fs::path& lock)
{
    // A missing lock file counts as unlocked, so a copy whose lock file is gone is listed as a
    // leftover.
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only EWOULDBLOCK means another holder. Any other flock failure gives false, and so does
    // taking the lock, which the close below releases.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also ends the lock taken just now
    return held;
}

// Removes the slot's copy, its information, what an interrupted atomic save left of either
// (".<slot>.vgx.XXXXXX") and, last, its lock file.
void RemoveSlotFiles(const fs::path& folder, const std::string& slot)
{
    std::error_code ec;
    // Errors are ignored throughout, so a file that is already gone does not stop the others from
    // being removed.
    fs::remove(folder / (slot + ".vgx"), ec);
    fs::remove(folder / (slot + ".ini"), ec);
    const std::string tempPrefix = "." + slot + ".";
    // An atomic save's temporary file has the form ".<slot>.vgx.XXXXXX", which the prefix "." +
    // slot + "." matches. Listing stops quietly at the first directory error.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(tempPrefix)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    fs::remove(folder / (slot + ".lock"), ec);
}

// Uses the "Written" text only when the whole of it parses as an integer count of seconds. "12x",
// "" or an overflowing value falls back to the copy's modification time, and then to the epoch if
// that cannot be read.
system_clock::time_point WrittenTime(const std::string& text, const fs::path& copy)
{
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size())
        return system_clock::time_point(std::chrono::seconds(seconds));
    std::error_code error;
    const auto modified = fs::last_write_time(copy, error);
    return error ? system_clock::time_point() : time_point_cast<system_clock::duration>(file_clock::to_sys(modified));
}

}  // namespace

// The slot name is fixed here. No file is created until the first Write.
RecoveryStore::RecoveryStore(std::filesystem::path folder) : m_folder(std::move(folder)), m_slot(MakeSlotName())
{
}

RecoveryStore::~RecoveryStore()
{
    // Closing the descriptor releases the flock. The copy, information and lock files stay, so
    // later wizards see this slot as a leftover.
    if (m_lock >= 0)
        ::close(m_lock);
}

fs::path RecoveryStore::DefaultFolder()
{
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    // A relative or empty XDG_STATE_HOME is ignored in favour of the home folder's ".local/state".
    const fs::path base = stateHome && *stateHome == '/' ? fs::path(stateHome) : HomeFolder() / ".local" / "state";
    return base / "Pagestead" / "recovery";
}

fs::path RecoveryStore::SlotFile(const std::string& extension) const
{
    return m_folder / (m_slot + extension);
}

// On success m_lock holds the locked descriptor until RemoveOwn or destruction. On failure m_lock
// stays -1, so the next Write tries again.
bool RecoveryStore::LockSlot(std::string& error)
{
    if (!MakeFolders(m_folder, error))
        return false;
    const fs::path lock = SlotFile(".lock");
    // Close-on-exec: a program the wizard starts (a browser) must not hold the lock on
    // after the wizard has ended.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "Cannot create " + lock.string() + ": " + ErrorFromErrno().description;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = "Cannot lock " + lock.string() + ": " + ErrorFromErrno().description;
        ::close(fd);
        return false;
    }
    m_lock = fd;
    return true;
}

bool RecoveryStore::Write(const classSite& site, const std::string& projectPath, std::string& error)
{
    // The lock comes first, so that no other wizard ever sees this copy unlocked.
    if (m_lock < 0 && !LockSlot(error))
        return false;
    // The copy is written first. If the INI writes fail afterwards, the new copy stays beside the
    // previous information.
    const fs::path copy = SlotFile(".vgx");
    if (ErrorInfo failure; !site.Save(copy.string(), &failure)) {
        error = "Cannot write the recovery copy " + copy.string() + ": " + failure.description;
        return false;
    }
    const fs::path info = SlotFile(".ini");
    // Whole seconds since the epoch, which is the form WrittenTime parses back.
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // Each key is written by a separate call, so a failure part-way leaves earlier keys updated.
    // The path and title are escaped, while the number needs no escaping.
    if (!WriteIni(SECTION, "Project", Escape(projectPath), info.string()) ||
        !WriteIni(SECTION, "Written", std::to_string(now), info.string()) ||
        !WriteIni(SECTION, "Title", Escape(site.Title), info.string())) {
        error = "Cannot write the recovery information " + info.string() + ".";
        return false;
    }
    return true;
}

// Scans the store folder, not the caller's choice, and excludes this store's own slot by name.
std::vector<RecoveryEntry> RecoveryStore::Leftovers() const
{
    std::vector<RecoveryEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& copy = it->path();
        const std::string slot = copy.stem().string();
        std::error_code statusError;
        // The stem test also skips names starting with "." such as ".x.vgx", and the extension
        // test excludes the temporaries, whose last extension is random.
        if (copy.extension() != ".vgx" || slot.empty() || slot.front() == '.' || slot == m_slot ||
            !it->is_regular_file(statusError))
            continue;
        RecoveryEntry entry;
        entry.slot = slot;
        entry.copy = copy;
        entry.info = m_folder / (slot + ".ini");
        entry.lock = m_folder / (slot + ".lock");
        // Skipped while the lock file can't be locked: its wizard is still running.
        if (IsLocked(entry.lock))
            continue;
        const std::string info = entry.info.string();
        // Missing keys, or a missing INI file, give the "" default passed here.
        entry.projectPath = Unescape(ReadIni(SECTION, "Project", "", VALUE_SIZE, info));
        entry.title = Unescape(ReadIni(SECTION, "Title", "", VALUE_SIZE, info));
        entry.written = WrittenTime(ReadIni(SECTION, "Written", "", VALUE_SIZE, info), copy);
        entries.push_back(std::move(entry));
    }
    // Newest first by written time; equal times are ordered by slot name, descending, so the order
    // is stable between calls.
    std::sort(entries.begin(), entries.end(), [](const RecoveryEntry& a, const RecoveryEntry& b) {
        return a.written != b.written ? a.written > b.written : a.slot > b.slot;
    });
    return entries;
}

bool RecoveryStore::Restore(const RecoveryEntry& entry, classSite& into, std::string& error) const
{
    // Only the ".vgx" file is read; the entry's INI-derived fields are not used here.
    if (ErrorInfo failure; !into.Load(entry.copy.string(), &failure)) {
        error = "Cannot read the recovery copy " + entry.copy.string() + ": " + failure.description;
        return false;
    }
    return true;
}

void RecoveryStore::Discard(const RecoveryEntry& entry) const
{
    // Uses the folder of the entry's copy rather than this store's folder.
    RemoveSlotFiles(entry.copy.parent_path(), entry.slot);
}

void RecoveryStore::RemoveOwn()
{
    // The files go before the lock is released, and this slot stays in use: the next Write locks a
    // new lock file of the same name.
    RemoveSlotFiles(m_folder, m_slot);
    if (m_lock >= 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

}  // namespace pagestead
