#pragma once

#include "document/Font.h"
#include "util/ErrorLog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pagestead {

// Reads the fields of the project file from a buffer that holds the whole file. All
// numbers are little-endian: Integer 16-bit, Long and Colour 32-bit, Boolean 16-bit with
// true = -1 (any value but 0 reads as true).
//
// The first failure (the file ends inside a field, a corrupt count) is kept with the
// place where it happened; from then on every read leaves its field unchanged, so a
// record reader can run to its end and check ok() once. Loops over counts stop too,
// because a failed Count() gives 0.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> data) : m_data(data) {}

    void Integer(std::int16_t& value, const char* field);
    void Long(std::int32_t& value, const char* field);
    void Colour(std::int32_t& value, const char* field) { Long(value, field); }
    void Boolean(bool& value, const char* field);

    // A counted string: a float holding the number of characters, then the characters in
    // Windows-1252. A count that rounds to 0 or less leaves value as it was (its default,
    // since records are read into new objects). A count that is not a finite number, or that
    // runs past the end of the file, fails the read.
    void Text(std::string& value, const char* field);

    // Name (counted string), size (Integer, whole points), bold, italic (Booleans).
    void FontGroup(Font& font, const char* field);

    // Reads a count stored as an Integer (or a Long when wide), and checks that count
    // records of at least minBytesEach bytes fit in the rest of the file before anything
    // is allocated for them. Gives 0 when the read failed or the count is refused.
    std::size_t Count(const char* what, std::size_t minBytesEach, bool wide = false);

    // Checks that count records of at least minBytesEach bytes fit in the rest of the
    // file; fails the read when they do not.
    bool CheckFits(std::uint64_t count, std::size_t minBytesEach, const char* what);

    // Fails the read at the current position (a no-op after an earlier failure).
    void Fail(std::int32_t number, const std::string& what);

    bool ok() const { return m_error.number == 0; }
    const ErrorInfo& error() const { return m_error; }
    std::size_t offset() const { return m_pos; }
    std::size_t remaining() const { return m_data.size() - m_pos; }

    // Names the record being read for the error messages: "page 'news'", "object '1_00'".
    class Scope {
    public:
        Scope(RecordReader& reader, std::string name) : m_reader(reader)
        {
            m_reader.m_scopes.push_back(std::move(name));
        }
        ~Scope() { m_reader.m_scopes.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RecordReader& m_reader;
    };

private:
    bool Take(std::size_t n, const char* field, const std::uint8_t*& bytes);
    std::string Where(const char* field) const;

    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
    ErrorInfo m_error;
    std::vector<std::string> m_scopes;
};

}  // namespace pagestead
