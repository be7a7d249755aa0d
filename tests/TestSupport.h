#pragma once

#include "util/ProgramFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace pagestead::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("pagestead-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Points the program folder (and so the error log) at a temporary folder for one test.
class ScopedProgramFolder {
public:
    ScopedProgramFolder() : m_previous(ProgramFolder()) { SetProgramFolder(m_folder.path()); }
    ~ScopedProgramFolder() { SetProgramFolder(m_previous); }

    const std::filesystem::path& path() const { return m_folder.path(); }

    // The error log's content, "" when there is none.
    std::string Log() const { return ReadAll(m_folder.path() / "VaError.log"); }

    static std::string ReadAll(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    TempFolder m_folder;
    std::filesystem::path m_previous;
};

}  // namespace pagestead::test
