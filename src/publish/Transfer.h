#pragma once

#include "publish/FtpRequest.h"

#include <string>

namespace pagestead {

// How a command of the upload ended.
struct TransferReply {
    enum class Status {
        Done,     // the command was carried out
        Refused,  // the server answered it with an error reply (for example 550: the folder exists)
        Failed,   // the connection, the login or the local side failed; nothing more can be assumed
    };
    Status status = Status::Done;
    // In plain words what went wrong: the server's reply line when there is one, else what the
    // client saw (no connection, a timeout, a file that cannot be read). Never holds the password.
    std::string text;
};

// The server end of the upload: one command at a time, on one connection that lives from
// the first command to "CLOSE" (and is made again when the server dropped it). Execute
// blocks until the command has ended; a server that does not answer ends it as Failed within
// 30 seconds. Cancel may be called from any thread: the command running ends as Failed soon,
// and so does every later one.
class Transfer {
public:
    virtual ~Transfer() = default;
    virtual TransferReply Execute(const FtpRequest& request) = 0;
    virtual void Cancel() = 0;
};

}  // namespace pagestead
