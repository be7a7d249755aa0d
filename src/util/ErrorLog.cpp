/*
 * Builds a log line from a context and an error, made printable, and writes it in Windows-1252 to
 * the program's error log, appending to it or starting a new one.
 */
#include "util/ErrorLog.h"

#include "util/Ansi.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"

#include <fstream>
#include <mutex>

namespace pagestead {

std::string FormatErrorLogLine(std::string_view context, const ErrorInfo& error)
{
    std::string line = PrintableText(context, false);
    if (error.number != 0) {
        line += ": ";
        line += std::to_string(error.number);
        line += " (";
        line += PrintableText(error.description, false);
        line += ").";
    }
    return line;
}

void WriteErrorLog(std::string_view context, const ErrorInfo& error, bool append)
{
    // The lock also orders a truncation against appends from other threads, so lines from two
    // threads never interleave.
    static std::mutex logMutex;  // the upload runs in a worker thread and logs too
    const std::lock_guard lock(logMutex);
    std::ofstream log(ProgramFolder() / "VaError.log", std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (!log)
        return;
    log << Utf8ToAnsi(FormatErrorLogLine(context, error)) << "\r\n";
}

}  // namespace pagestead
