#pragma once

#include <string>

namespace pagestead {

// The server part of FTPAddress. A bare host name means FTP, as it always did; "ftps://" asks
// for FTP with explicit TLS (AUTH TLS on the usual port, the server's certificate verified);
// "sftp://" for the SSH file transfer. A port may follow the host ("host:2121"). The user name
// and the folder have fields of their own and are refused here, so that a password written
// into the address is never shown back.
struct FtpAddress {
    enum class Scheme { Ftp, Ftps, Sftp };

    Scheme scheme = Scheme::Ftp;
    std::string host;  // a name, an IPv4 address, or an IPv6 address in brackets
    int port = 0;      // 0: the scheme's own

    // False, with error in plain words, when text is no address of this form.
    static bool Parse(const std::string& text, FtpAddress& address, std::string& error);
};

}  // namespace pagestead
