#pragma once

#include <string>

namespace pagestead {

// One command of the upload, as the transfer carries it out. Text() is the command as the
// program writes it ("PWD", "CD \"folder\"", "SEND \"local\" \"remote\"", "MKDIR \"name\"",
// "CDUP", "CLOSE"); the transfer works from the fields, so a name holding a double quote
// needs no escaping.
struct FtpRequest {
    enum class Kind { Pwd, Cd, Send, Mkdir, Cdup, Close };

    Kind kind = Kind::Pwd;
    std::string argument;  // the folder of CD and MKDIR; the local full path of SEND
    std::string remote;    // the remote file name of SEND

    static FtpRequest Pwd() { return {Kind::Pwd, {}, {}}; }
    static FtpRequest Cd(std::string folder) { return {Kind::Cd, std::move(folder), {}}; }
    static FtpRequest Send(std::string local, std::string remote)
    {
        return {Kind::Send, std::move(local), std::move(remote)};
    }
    static FtpRequest Mkdir(std::string name) { return {Kind::Mkdir, std::move(name), {}}; }
    static FtpRequest Cdup() { return {Kind::Cdup, {}, {}}; }
    static FtpRequest Close() { return {Kind::Close, {}, {}}; }

    std::string Text() const;
};

}  // namespace pagestead
