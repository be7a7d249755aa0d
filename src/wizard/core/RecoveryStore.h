#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pagestead {

class classSite;

// A recovery copy left by a wizard that did not end normally (a crash or a kill).
struct RecoveryEntry {
    std::string slot;            // the name its files share
    std::filesystem::path copy;  // "<slot>.vgx", the project
    std::filesystem::path info;  // "<slot>.ini", what the copy is of
    std::filesystem::path lock;  // "<slot>.lock"
    std::string projectPath;     // the file the project was opened from; "" when never saved
    std::string title;           // the site's title
    std::chrono::system_clock::time_point written;
};

// Recovery copies of the open project, so that a crash or a kill never loses more than
// the work of the last minutes. Each running wizard owns one slot in the folder, named at
// construction from its process id and the time:
//   "<slot>.vgx"   the project as classSite::Save writes it (atomically);
//   "<slot>.ini"   section "Recovery": "Project" the project's own path ("" for a project
//                  never saved), "Written" the time of the copy in whole seconds since
//                  1970-01-01 UTC, "Title" the site's title; the two texts are stored
//                  with every byte outside "!" to "~", and "%", '"' and "'", written as
//                  "%" and two upper-case hexadecimal digits;
//   "<slot>.lock"  locked (flock, exclusive) from the first Write until RemoveOwn or the
//                  store's end, so that a wizard running at the same time never takes this
//                  one's copy for a leftover.
// The store never writes to the project's own file. Failures never throw: they give false
// with a plain error text.
class RecoveryStore {
public:
    explicit RecoveryStore(std::filesystem::path folder);
    // Ends the lock but leaves the files: a store that ends without RemoveOwn is taken for
    // a wizard that crashed.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // $XDG_STATE_HOME/Pagestead/recovery, with ~/.local/state when the variable is unset,
    // empty or not an absolute path.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& folder() const { return m_folder; }
    const std::string& slot() const { return m_slot; }

    // Writes the copy of the site and what it is of into this store's slot, replacing the
    // previous one. The folder is created (mode 0700, as is any missing folder above it)
    // and the slot locked when needed.
    bool Write(const classSite& site, const std::string& projectPath, std::string& error);

    // The copies of other wizards whose lock is free (those wizards have ended without
    // removing them), newest first; a copy whose ".ini" is missing or unreadable is listed
    // with no project path and title and the time of its ".vgx".
    std::vector<RecoveryEntry> Leftovers() const;

    // Loads the copy into a new document.
    bool Restore(const RecoveryEntry& entry, classSite& into, std::string& error) const;

    // Removes the files of a leftover.
    void Discard(const RecoveryEntry& entry) const;

    // Removes this store's own files and ends its lock; the next Write starts again. Done
    // at a normal exit and after the project has been saved.
    void RemoveOwn();

private:
    bool LockSlot(std::string& error);
    std::filesystem::path SlotFile(const std::string& extension) const;

    std::filesystem::path m_folder;
    std::string m_slot;
    int m_lock = -1;  // the locked "<slot>.lock", -1 before the first Write
};

}  // namespace pagestead
