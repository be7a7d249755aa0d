#include "publish/FtpAddress.h"

#include "util/TextHelpers.h"

#include <algorithm>
#include <cctype>

namespace pagestead {

bool FtpAddress::Parse(const std::string& text, FtpAddress& address, std::string& error)
{
    std::string rest = Trim(text);
    // Starting from defaults means a text without "://" stays Ftp and a text without a port keeps
    // port 0.
    address = {};
    if (const auto scheme = rest.find("://"); scheme != std::string::npos) {
        const std::string name = AsciiLowerCase(rest.substr(0, scheme));
        if (name == "ftp") {
            address.scheme = Scheme::Ftp;
        } else if (name == "ftps") {
            address.scheme = Scheme::Ftps;
        } else if (name == "sftp") {
            address.scheme = Scheme::Sftp;
        } else {
            error = "The address must be a host name, or start with ftp://, ftps:// or sftp://.";
            return false;
        }
        rest.erase(0, scheme + 3);
    }
    if (const auto slash = rest.find('/'); slash != std::string::npos) {
        // A "/" is accepted only as the last character. "host/" becomes "host", while "host/www"
        // is refused.
        if (slash + 1 != rest.size()) {
            error = "The address holds a folder: write the folder as the destination folder.";
            return false;
        }
        rest.erase(slash);
    }
    if (rest.find('@') != std::string::npos) {
        error = "The address holds a user name: write it as the user name, and the address without it.";
        return false;
    }

    std::string port;
    bool portGiven = false;
    // A bracketed host keeps its brackets, so the colons inside an IPv6 address are not read as
    // the port separator.
    if (!rest.empty() && rest[0] == '[') {
        const auto close = rest.find(']');
        if (close == std::string::npos) {
            error = "The address has an unclosed \"[\".";
            return false;
        }
        address.host = rest.substr(0, close + 1);
        if (close + 1 < rest.size()) {
            if (rest[close + 1] != ':') {
                error = "The address has text after its \"]\".";
                return false;
            }
            port = rest.substr(close + 2);
            portGiven = true;
        }
    } else {
        // An unbracketed host is cut at the first colon. "::1" therefore gives an empty host and
        // is refused, and "a:b:c" gives the port "b:c", which is refused.
        const auto colon = rest.find(':');
        address.host = rest.substr(0, colon);
        if (colon != std::string::npos) {
            port = rest.substr(colon + 1);
            portGiven = true;
        }
    }
    const bool bracketed = !address.host.empty() && address.host[0] == '[';
    const std::string inner = bracketed ? address.host.substr(1, address.host.size() - 2) : address.host;
    // A colon is allowed only inside brackets. Any other character outside letters, digits, ".",
    // "-" and "_" makes the host invalid.
    const bool hostValid = !inner.empty() && std::all_of(inner.begin(), inner.end(), [bracketed](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || (bracketed && c == ':');
    });
    if (!hostValid) {
        error = "The address has no valid host name.";
        return false;
    }
    if (portGiven) {
        // The limit of at most five digits keeps stoi from overflowing. "00080" gives 80, while
        // "99999" and any non-digit text give a value outside 1 to 65535.
        const bool digits = !port.empty() && port.size() <= 5 &&
                            std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
        address.port = digits ? std::stoi(port) : 0;
        if (address.port < 1 || address.port > 65535) {
            error = "The port after the host name must be a number from 1 to 65535.";
            return false;
        }
    }
    return true;
}

}  // namespace pagestead
