#pragma once

#include "document/Font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pagestead {

// Writes the fields of the project file into a byte buffer, in the encodings that
// RecordReader reads. Texts are converted to Windows-1252; a field holding a character
// the code page cannot store is written with "?" in its place and named in
// LossyFields(), so that the caller can warn before anything is lost.
class RecordWriter {
public:
    void Integer(std::int16_t value);
    void Long(std::int32_t value);
    void Colour(std::int32_t value) { Long(value); }
    void Boolean(bool value) { Integer(value ? -1 : 0); }
    void Text(const std::string& value, const char* field);
    // Name, size rounded to whole points (halves to even), bold, italic.
    void FontGroup(const Font& font, const char* field);

    const std::string& bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

    // A count of entries, stored as an Integer.
    void Count(std::size_t n, const char* what);

    // False when a value did not fit its field (a text of more than 2^24 characters, a
    // list of more than 32767 entries): the file would not read back, so it must not be
    // saved. Error() says which.
    bool ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    void Reserve(std::size_t n) { m_bytes.reserve(n); }

    // The fields that lost characters, as "page 'news' / object '0_00' / Text".
    const std::vector<std::string>& LossyFields() const { return m_lossy; }

    // Names the record being written for LossyFields().
    class Scope {
    public:
        Scope(RecordWriter& writer, std::string name) : m_writer(writer)
        {
            m_writer.m_scopes.push_back(std::move(name));
        }
        ~Scope() { m_writer.m_scopes.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RecordWriter& m_writer;
    };

private:
    std::string m_bytes;
    std::vector<std::string> m_scopes;
    std::vector<std::string> m_lossy;
    std::string m_error;

    std::string Where(const char* field) const;
};

}  // namespace pagestead
