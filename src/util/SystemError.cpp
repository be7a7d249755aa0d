/*
 * Turns system error codes into the log's numbered errors, and writes buffers through partial and
 * interrupted writes.
 */
#include "util/SystemError.h"

#include <cerrno>
#include <unistd.h>

namespace pagestead {

ErrorInfo ErrorFromCode(std::error_code ec)
{
    // A code matched by none of the tests below keeps the general file-access number; the system's
    // message is always the text.
    std::int32_t number = ERR_FILE_ACCESS;
    // The quota error has no std::errc name, so it is compared by its raw value.
    if (ec == std::errc::no_such_file_or_directory)
        number = ERR_FILE_NOT_FOUND;
    else if (ec == std::errc::not_a_directory)
        number = ERR_PATH_NOT_FOUND;
    else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
             ec == std::errc::read_only_file_system)
        number = ERR_PERMISSION_DENIED;
    else if (ec == std::errc::no_space_on_device || ec.value() == EDQUOT)
        number = ERR_DISK_FULL;
    else if (ec == std::errc::too_many_files_open)
        number = ERR_TOO_MANY_FILES;
    return {number, ec.message()};
}

ErrorInfo ErrorFromErrno()
{
    return ErrorFromCode(std::error_code(errno, std::generic_category()));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A short write returns fewer bytes than asked: dropping those from the front retries the
        // rest, and EINTR repeats the same call.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace pagestead
