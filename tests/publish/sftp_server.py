#!/usr/bin/python3
"""A small SFTP server on 127.0.0.1 for the upload tests (Debian's python3-paramiko).

    sftp_server.py --user NAME --root FOLDER --host-key FILE [--home PATH] [--port N] [--log FILE]
                   [--write-delay SECONDS]

The password of the one user is read from the first line of standard input, so that it
appears on no command line. The host key is read from FILE, or made (ECDSA P-256) and written
there when FILE does not exist. The user logs in with the password only; the login folder is
FOLDER, shown to the client as PATH ("/" unless given), and every path that leads out of it
is refused.

Once it accepts connections the server prints "port N KEYTYPE BASE64" on standard output:
the port (0 asked for a free one) and the public host key as known_hosts writes it.

The log file receives one line per event: "CONNECT" for a new connection, "AUTH user ok" or
"AUTH user refused" for a login (never the password), "SFTP" when the file transfer starts,
and then each operation with its path from FOLDER ("MKDIR www/res", "WRITE www/index.html").

--write-delay makes every write of file data wait that long first, as on a slow line.
"""

import argparse
import errno
import os
import posixpath
import socket
import sys
import threading
import time

import paramiko
from paramiko.sftp import SFTP_NO_SUCH_FILE, SFTP_OK, SFTP_PERMISSION_DENIED


class Log:
    def __init__(self, path):
        self._file = open(path, "a", buffering=1) if path else None
        self._lock = threading.Lock()

    def write(self, line):
        if self._file:
            with self._lock:
                self._file.write(line + "\n")


class Refused(Exception):
    """A path that leads out of the served folder."""


def make_interfaces(user, password, root, home, log, write_delay):
    root = os.path.realpath(root)
    home = posixpath.normpath("/" + home.strip("/")).rstrip("/")

    def real_path(path):
        # Absolute paths must lie in home, which is the served folder; others start there.
        if path.startswith("/"):
            path = posixpath.normpath(path)
            if path != home and not path.startswith(home + "/"):
                raise Refused(path)
            path = path[len(home):].lstrip("/")
        real = os.path.realpath(os.path.join(root, path))
        if os.path.commonpath([root, real]) != root:
            raise Refused(path)
        return real

    def shown(real):
        relative = os.path.relpath(real, root)
        return "" if relative == "." else relative

    def answer(action):
        """Runs action, turning a refused path or an OS error into an SFTP status."""
        try:
            return action()
        except Refused:
            return SFTP_PERMISSION_DENIED
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)

    class Server(paramiko.ServerInterface):
        def get_allowed_auths(self, username):
            return "password"

        def check_auth_password(self, username, given):
            accepted = username == user and given == password
            log.write("AUTH %s %s" % (username, "ok" if accepted else "refused"))
            return paramiko.AUTH_SUCCESSFUL if accepted else paramiko.AUTH_FAILED

        def check_channel_request(self, kind, chanid):
            if kind == "session":
                return paramiko.OPEN_SUCCEEDED
            return paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED

    class Handle(paramiko.SFTPHandle):
        def write(self, offset, data):
            if write_delay:
                time.sleep(write_delay)
            return super().write(offset, data)

        def stat(self):
            return answer(lambda: paramiko.SFTPAttributes.from_stat(os.fstat(self.readfile.fileno())))

        def chattr(self, attr):
            return SFTP_OK

    class Files(paramiko.SFTPServerInterface):
        def session_started(self):
            log.write("SFTP")

        def canonicalize(self, path):
            try:
                relative = shown(real_path(path))
            except Refused:
                relative = ""
            return home + "/" + relative if relative else home or "/"

        def _stat(self, path, function):
            def action():
                real = real_path(path)
                attributes = paramiko.SFTPAttributes.from_stat(function(real))
                attributes.filename = os.path.basename(real)
                return attributes

            return answer(action)

        def stat(self, path):
            return self._stat(path, os.stat)

        def lstat(self, path):
            return self._stat(path, os.lstat)

        def list_folder(self, path):
            def action():
                real = real_path(path)
                log.write("LIST " + shown(real))
                entries = []
                for name in sorted(os.listdir(real)):
                    attributes = paramiko.SFTPAttributes.from_stat(os.lstat(os.path.join(real, name)))
                    attributes.filename = name
                    entries.append(attributes)
                return entries

            return answer(action)

        def open(self, path, flags, attr):
            def action():
                real = real_path(path)
                writing = flags & (os.O_WRONLY | os.O_RDWR)
                log.write(("WRITE " if writing else "READ ") + shown(real))
                descriptor = os.open(real, flags, 0o644)
                if flags & os.O_RDWR:
                    mode = "a+b" if flags & os.O_APPEND else "r+b"
                elif flags & os.O_WRONLY:
                    mode = "ab" if flags & os.O_APPEND else "wb"
                else:
                    mode = "rb"
                handle = Handle(flags)
                handle.filename = real
                handle.readfile = handle.writefile = os.fdopen(descriptor, mode)
                return handle

            return answer(action)

        def _change(self, name, path, function):
            def action():
                real = real_path(path)
                log.write(name + " " + shown(real))
                function(real)
                return SFTP_OK

            return answer(action)

        def mkdir(self, path, attr):
            return self._change("MKDIR", path, os.mkdir)

        def rmdir(self, path):
            return self._change("RMDIR", path, os.rmdir)

        def remove(self, path):
            return self._change("REMOVE", path, os.remove)

        def rename(self, oldpath, newpath):
            def action():
                old, new = real_path(oldpath), real_path(newpath)
                log.write("RENAME %s %s" % (shown(old), shown(new)))
                if os.path.exists(new):
                    raise OSError(errno.EEXIST, "exists")
                os.rename(old, new)
                return SFTP_OK

            return answer(action)

        def chattr(self, path, attr):
            return answer(lambda: SFTP_OK if os.path.exists(real_path(path)) else SFTP_NO_SUCH_FILE)

    return Server, Files


def host_key(path):
    if os.path.exists(path):
        return paramiko.ECDSAKey(filename=path)
    key = paramiko.ECDSAKey.generate(bits=256)
    key.write_private_key_file(path)
    return key


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--host-key", required=True)
    parser.add_argument("--home", default="/", help="the login folder's path as the client sees it")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log", default="")
    parser.add_argument("--write-delay", type=float, default=0)
    args = parser.parse_args()

    password = sys.stdin.readline().rstrip("\n")
    log = Log(args.log)
    key = host_key(args.host_key)
    Server, Files = make_interfaces(args.user, password, args.root, args.home, log, args.write_delay)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(8)
    print("port", listener.getsockname()[1], key.get_name(), key.get_base64(), flush=True)

    def serve(connection):
        transport = paramiko.Transport(connection)
        transport.add_server_key(key)
        transport.set_subsystem_handler("sftp", paramiko.SFTPServer, Files)
        try:
            transport.start_server(server=Server())
        except (paramiko.SSHException, EOFError, OSError):
            transport.close()

    while True:
        connection, _ = listener.accept()
        log.write("CONNECT")
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
