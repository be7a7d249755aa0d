/*
 * Writes a request as the text of its command. The argument and the remote name are wrapped in
 * double quotes without any escaping.
 */
#include "publish/FtpRequest.h"

namespace pagestead {

std::string FtpRequest::Text() const
{
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    switch (kind) {
    case Kind::Pwd: return "PWD";
    case Kind::Cd: return "CD " + quoted(argument);
    case Kind::Send: return "SEND " + quoted(argument) + " " + quoted(remote);
    case Kind::Mkdir: return "MKDIR " + quoted(argument);
    case Kind::Cdup: return "CDUP";
    case Kind::Close: return "CLOSE";
    }
    // Reached only when kind holds a value outside the listed enumerators, and then gives an empty
    // text.
    return {};
}

}  // namespace pagestead
