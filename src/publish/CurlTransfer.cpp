#include "publish/CurlTransfer.h"

#include "util/ErrorLog.h"
#include "util/PathHelpers.h"
#include "util/ProgramFolder.h"
#include "util/TextHelpers.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace pagestead {
namespace {

void InitialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Joins an FTP path and a folder or file name written by the user ("a/b", "/root/x").
std::string JoinPath(const std::string& base, const std::string& name)
{
    if (name.empty())
        return base;
    if (name[0] == '/' || base.empty())
        return name;
    return base.back() == '/' ? base + name : base + "/" + name;
}

// The folder above path; the login folder's is "..", the root's the root.
std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (path.empty() || last == "..")
        return JoinPath(path, "..");
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// Results where the server answered the command with an error reply; the connection is fine.
bool IsRefusal(CURLcode code)
{
    switch (code) {
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS: return true;
    default: return false;
    }
}

// Quotes a path for an SFTP quote command, whose arguments may be written in double quotes
// with backslash escapes.
std::string SftpQuoted(const std::string& path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// What one perform needs and what it leaves: the quote commands before and after it, the
// file to read, the server's last reply line and libcurl's own description of a failure.
struct CurlTransfer::Call {
    std::string url;
    std::vector<std::string> quote;
    std::vector<std::string> postQuote;
    std::FILE* upload = nullptr;
    curl_off_t uploadSize = 0;
    bool listing = false;  // read a folder listing (and drop it) instead of nothing
    // The flags that end the perform from another thread; interrupted is null for a command
    // that began after the interrupt (the tidying up that follows it).
    const std::atomic<bool>* cancelled = nullptr;
    const std::atomic<bool>* interrupted = nullptr;
    CURLcode result = CURLE_OK;
    std::string lastReply;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

CurlTransfer::CurlTransfer(CurlTransferOptions options) : m_options(std::move(options))
{
    InitialiseCurl();
    if (!FtpAddress::Parse(m_options.address, m_address, m_addressError) && m_addressError.empty())
        m_addressError = "The address is not valid.";
}

CurlTransfer::~CurlTransfer()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

TransferReply CurlTransfer::Execute(const FtpRequest& request)
{
    if (m_cancelled)
        return {TransferReply::Status::Failed, "The transfer was cancelled."};
    if (!m_addressError.empty())
        return {TransferReply::Status::Failed, m_addressError};
    switch (request.kind) {
    case FtpRequest::Kind::Pwd: return Connect();
    case FtpRequest::Kind::Cd: return EnterFolder(request.argument);
    case FtpRequest::Kind::Mkdir: return MakeFolder(request.argument);
    case FtpRequest::Kind::Send: return SendFile(request.argument, request.remote);
    case FtpRequest::Kind::Cdup: m_current = ParentFolder(m_current); return {};
    case FtpRequest::Kind::Close:
        // The cleanup says goodbye to the server ("QUIT") and closes the connection.
        if (m_curl)
            curl_easy_cleanup(static_cast<CURL*>(m_curl));
        m_curl = nullptr;
        return {};
    }
    return {};
}

std::string CurlTransfer::Url(const std::string& path) const
{
    const char* scheme = m_address.scheme == FtpAddress::Scheme::Sftp ? "sftp://" : "ftp://";
    std::string url = scheme + m_address.host;
    if (m_address.port != 0)
        url += ":" + std::to_string(m_address.port);
    // A path from the login folder: SFTP names the home folder "~"; for FTP a leading "%2F"
    // makes the rest absolute.
    if (m_address.scheme == FtpAddress::Scheme::Sftp)
        url += path.empty() || path[0] != '/' ? "/~/" : "/";
    else
        url += path.empty() || path[0] != '/' ? "/" : "/%2F";
    std::size_t start = path.find_first_not_of('/');
    bool first = true;
    while (start != std::string::npos && start < path.size()) {
        const auto end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            char* escaped = curl_easy_escape(static_cast<CURL*>(m_curl), part.c_str(), static_cast<int>(part.size()));
            url += (first ? "" : "/") + std::string(escaped ? escaped : "");
            curl_free(escaped);
            first = false;
        }
        start = end == std::string::npos ? end : end + 1;
    }
    return url;
}

TransferReply CurlTransfer::Connect()
{
    if (!m_curl)
        m_curl = curl_easy_init();
    if (!m_curl)
        return {TransferReply::Status::Failed, "The transfer library could not be started."};
    Call call;
    call.url = Url("");
    const TransferReply reply = Perform(call);
    // For SFTP libcurl names the home folder here.
    if (reply.status == TransferReply::Status::Done) {
        char* entry = nullptr;
        if (curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
            m_entryPath = entry;
    }
    return reply;
}

TransferReply CurlTransfer::EnterFolder(const std::string& folder)
{
    const std::string target = JoinPath(m_current, folder);
    if (HasLineBreak(target))
        return {TransferReply::Status::Failed, "The folder name holds a line break: " + folder};
    Call call;
    if (m_address.scheme == FtpAddress::Scheme::Sftp) {
        // Listing the folder proves that it can be entered.
        call.url = Url(target) + "/";
        call.listing = true;
    } else {
        // Enter it and go back: every later command names its path from the login folder.
        if (m_entryPath.empty())
            return {TransferReply::Status::Failed, "The server did not tell its login folder (PWD)."};
        call.url = Url("");
        call.quote = {"CWD " + target, "CWD " + m_entryPath};
    }
    TransferReply reply = Perform(call);
    if (reply.status == TransferReply::Status::Done)
        m_current = target;
    return reply;
}

TransferReply CurlTransfer::MakeFolder(const std::string& name)
{
    const std::string target = JoinPath(m_current, name);
    if (HasLineBreak(target))
        return {TransferReply::Status::Failed, "The folder name holds a line break: " + name};
    Call call;
    call.url = Url("");
    if (m_address.scheme == FtpAddress::Scheme::Sftp) {
        if (target[0] != '/' && m_entryPath.empty())
            return {TransferReply::Status::Failed, "The server did not tell its login folder."};
        call.quote = {"mkdir " + SftpPath(target)};
    } else {
        call.quote = {"MKD " + target};
    }
    return Perform(call);
}

TransferReply CurlTransfer::SendFile(const std::string& local, const std::string& remote)
{
    const TransferReply interrupted{TransferReply::Status::Interrupted, "The transfer was interrupted."};
    if (m_interrupted)
        return interrupted;
    const std::string target = JoinPath(m_current, remote);
    const std::string temporary = JoinPath(m_current, TemporaryName(remote));
    if (HasLineBreak(temporary))
        return {TransferReply::Status::Failed, "The file name holds a line break: " + PrintableText(remote, false)};
    if (m_address.scheme == FtpAddress::Scheme::Sftp && target[0] != '/' && m_entryPath.empty())
        return {TransferReply::Status::Failed, "The server did not tell its login folder."};
    const std::string path = NativePath(local).string();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return {TransferReply::Status::Failed, PrintableText(local, false) + ": " + std::strerror(errno)};
    std::fseek(file.get(), 0, SEEK_END);
    const long size = std::ftell(file.get());
    if (size < 0)
        return {TransferReply::Status::Failed, PrintableText(local, false) + ": " + std::strerror(errno)};

    bool quoteFailed = false;
    if (m_directSend)
        return Upload(file.get(), size, target, {}, quoteFailed);

    TransferReply reply =
        Upload(file.get(), size, temporary, RenameCommands(temporary, target, m_removeFirst), quoteFailed);
    if (reply.status == TransferReply::Status::Interrupted) {
        // Best effort: the half file goes, whatever the server answers.
        RunCommands({RemoveCommand(temporary)});
        return reply;
    }
    if (reply.status != TransferReply::Status::Refused)
        return reply;
    if (quoteFailed && !m_removeFirst) {
        // The file arrived; the server may only refuse to rename over the old one.
        reply = RunCommands(RenameCommands(temporary, target, true));
        m_removeFirst = reply.status == TransferReply::Status::Done;
        if (reply.status != TransferReply::Status::Refused)
            return reply;
    }
    if (m_interrupted) {
        RunCommands({RemoveCommand(temporary)});
        return interrupted;
    }
    // The server refuses the temporary file or its renaming: send under the real name.
    const std::string refusal = reply.text;
    reply = Upload(file.get(), size, target, {RemoveCommand(temporary)}, quoteFailed);
    if (reply.status == TransferReply::Status::Done) {
        m_directSend = true;
        reply.notice = "The server does not let a file be sent under a temporary name and renamed into place (" +
                       refusal +
                       "), so from now on each file is sent directly under its own name: an interrupted upload "
                       "can leave a file incomplete there.";
    }
    return reply;
}

TransferReply CurlTransfer::Upload(std::FILE* file, long size, const std::string& path,
                                   std::vector<std::string> postQuote, bool& quoteFailed)
{
    std::rewind(file);
    Call call;
    call.url = Url(path);
    call.upload = file;
    call.uploadSize = size;
    call.postQuote = std::move(postQuote);
    const TransferReply reply = Perform(call);
    quoteFailed = call.result == CURLE_QUOTE_ERROR;
    return reply;
}

TransferReply CurlTransfer::RunCommands(std::vector<std::string> commands)
{
    Call call;
    call.url = Url("");
    call.quote = std::move(commands);
    return Perform(call);
}

std::vector<std::string> CurlTransfer::RenameCommands(const std::string& from, const std::string& to,
                                                      bool removeFirst) const
{
    std::vector<std::string> commands;
    if (removeFirst)
        commands.push_back(RemoveCommand(to));
    if (m_address.scheme == FtpAddress::Scheme::Sftp)
        commands.push_back("rename " + SftpPath(from) + " " + SftpPath(to));
    else
        commands.insert(commands.end(), {"RNFR " + from, "RNTO " + to});
    return commands;
}

std::string CurlTransfer::RemoveCommand(const std::string& path) const
{
    return m_address.scheme == FtpAddress::Scheme::Sftp ? "*rm " + SftpPath(path) : "*DELE " + path;
}

std::string CurlTransfer::SftpPath(const std::string& path) const
{
    // libcurl expands "/~/" only in unquoted paths, which end at a space: a path from the
    // login folder is written from the home folder the server named.
    return SftpQuoted(JoinPath(m_entryPath, path));
}

void CurlTransfer::SetCommonOptions(Call& call)
{
    CURL* curl = static_cast<CURL*>(m_curl);
    curl_easy_setopt(curl, CURLOPT_URL, call.url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_options.login.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_options.password.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, call.errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_options.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_options.silenceSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_options.silenceSeconds);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);

    // Server replies are kept for the message; what the client sends (the password among it)
    // is never looked at.
    curl_easy_setopt(
        curl, CURLOPT_DEBUGFUNCTION, +[](CURL*, curl_infotype type, char* data, size_t size, void* user) -> int {
            if (type == CURLINFO_HEADER_IN) {
                std::string line(data, size);
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                    line.pop_back();
                if (!line.empty())
                    static_cast<Call*>(user)->lastReply = line;
            }
            return 0;
        });
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &call);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);

    // libcurl calls this at least once a second, also while the server takes no data.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            const auto* running = static_cast<const Call*>(user);
            return *running->cancelled || (running->interrupted && *running->interrupted) ? 1 : 0;
        });
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &call);

    switch (m_address.scheme) {
    case FtpAddress::Scheme::Ftp: break;
    case FtpAddress::Scheme::Ftps:
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_options.caFile.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, m_options.caFile.c_str());
        break;
    case FtpAddress::Scheme::Sftp: {
        const std::string knownHosts = m_options.knownHostsFile.empty()
                                           ? (HomeFolder() / ".ssh" / "known_hosts").string()
                                           : m_options.knownHostsFile;
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                         static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        break;
    }
    }
}

TransferReply CurlTransfer::Perform(Call& call)
{
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    curl_easy_reset(curl);
    SetCommonOptions(call);

    // A file is always ended by an interrupt: it may have begun just after the check before it.
    call.cancelled = &m_cancelled;
    call.interrupted = call.upload || !m_interrupted ? &m_interrupted : nullptr;
    const auto list = [](const std::vector<std::string>& commands) {
        curl_slist* first = nullptr;
        for (const auto& command : commands)
            first = curl_slist_append(first, command.c_str());
        return std::unique_ptr<curl_slist, void (*)(curl_slist*)>(first, &curl_slist_free_all);
    };
    const auto quote = list(call.quote);
    const auto postQuote = list(call.postQuote);
    if (quote)
        curl_easy_setopt(curl, CURLOPT_QUOTE, quote.get());
    if (postQuote)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, postQuote.get());

    if (call.upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, call.upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, call.uploadSize);
    } else if (call.listing) {
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION,
            +[](char*, size_t size, size_t count, void*) -> size_t { return size * count; });
    } else {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    call.result = code;
    if (code == CURLE_OK)
        return {};
    if (m_cancelled)
        return {TransferReply::Status::Failed, "The transfer was cancelled."};
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return {TransferReply::Status::Interrupted, "The transfer was interrupted."};

    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    // The server's own words when it answered with an error.
    std::string text = PrintableText(response >= 400 && !call.lastReply.empty()
                                         ? call.lastReply
                                         : (call.errorBuffer[0] ? call.errorBuffer : curl_easy_strerror(code)),
                                     false);
    // Where the failure has a cause a person can act on, the message says it in plain words
    // and the transfer library's own text goes to the log.
    const bool ssh = m_address.scheme == FtpAddress::Scheme::Sftp;
    std::string plain;
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
        plain = ssh ? "The server's host key is not known, so no password was sent; connect once with ssh to check "
                      "and accept it."
                    : "The server's certificate is not trusted, so no password was sent.";
        break;
    case CURLE_LOGIN_DENIED:
        // An FTP server's reply says it already; libssh2 only says "Authentication failure".
        if (ssh)
            plain = "The server refused the user name or password.";
        break;
    case CURLE_USE_SSL_FAILED: plain = "The server does not offer an encrypted connection."; break;
    case CURLE_OPERATION_TIMEDOUT: plain = "The server did not answer in time."; break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST: plain = "The server cannot be reached."; break;
    default: break;
    }
    if (!plain.empty()) {
        WriteErrorLog("Upload: " + m_address.host, {static_cast<int>(code), text});
        text = plain;
    }
    return {IsRefusal(code) ? TransferReply::Status::Refused : TransferReply::Status::Failed, text};
}

}  // namespace pagestead
