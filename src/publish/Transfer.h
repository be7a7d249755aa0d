#pragma once

#include "publish/FtpRequest.h"

#include <string>
#include <utility>

namespace pagestead {

// How a command of the upload ended.
struct TransferReply {
    enum class Status {
        Done,         // the command was carried out
        Refused,      // the server answered it with an error reply (for example 550: the folder exists)
        Failed,       // the connection, the login or the local side failed; nothing more can be assumed
        Interrupted,  // ended on request (Interrupt) before it was done; nothing to report
    };
    TransferReply() = default;
    TransferReply(Status status, std::string text, std::string notice = {})
        : status(status), text(std::move(text)), notice(std::move(notice))
    {
    }

    Status status = Status::Done;
    // In plain words what went wrong: the server's reply line when there is one, else what the
    // client saw (no connection, a timeout, a file that cannot be read). Never holds the password.
    // Control characters of the server's words are written as escapes (PrintableText).
    std::string text;
    // Something the user should know although the command was done: the transfer changed its
    // way of working. Given once for each transfer, with the first command it concerns.
    std::string notice;
};

// The server end of the upload: one command at a time, on one connection that lives from
// the first command to "CLOSE" (and is made again when the server dropped it). Execute
// blocks until the command has ended; a server that does not answer ends it as Failed within
// 30 seconds. Cancel may be called from any thread: the command running ends as Failed soon,
// and so does every later one.
//
// A file is sent so that it never stays half written under its own name: under a temporary
// name beside it, then renamed over the old file, where the server allows that.
class Transfer {
public:
    virtual ~Transfer() = default;
    virtual TransferReply Execute(const FtpRequest& request) = 0;
    virtual void Cancel() = 0;
    // The user's abort; callable from any thread. The command running ends as Interrupted
    // within about a second (a file half sent is removed again where the server lets it), and
    // every later SEND ends so at once; the other commands run as usual, so that the upload
    // can finish its folders and close.
    virtual void Interrupt() = 0;
};

}  // namespace pagestead
