#!/usr/bin/python3
"""A small FTP server on 127.0.0.1 for the upload tests and the benchmark.

Reads one account from standard input (a line "user<TAB>password<TAB>home folder"), so that
no password appears on a command line, then listens on the given port (0: a free one) and
prints "port N" on standard output once it accepts connections.

Every command a client sends is appended to the log file, one per line, the password
replaced by "****"; every new control connection writes the line "CONNECT".

--read-limit takes uploads in at most that many bytes a second; --perm gives the account's
permissions in pyftpdlib's letters (without "f" no file can be renamed); --stall names a
command that is logged and then never answered, as by a server that hangs.
"""

import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log", default="")
    parser.add_argument("--cert", default="", help="PEM certificate and key: explicit TLS required")
    parser.add_argument("--refuse-mkd", action="append", default=[],
                        help="refuse MKD of this name with 550 even when it could be made")
    parser.add_argument("--read-limit", type=int, default=0, help="bytes a second taken in by uploads")
    parser.add_argument("--perm", default="elradfmwMT")
    parser.add_argument("--stall", action="append", default=[], help="a command never answered")
    args = parser.parse_args()

    user, password, home = sys.stdin.readline().rstrip("\n").split("\t")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm=args.perm)

    base = FTPHandler
    if args.cert:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
        base = TLS_FTPHandler

        class DataHandler(TLS_DTPHandler):
            # A client may start the data connection's TLS handshake before it sends the
            # transfer command; pyftpdlib 1.5.7 stops reading such a connection and drops it.
            def readable(self):
                return self._ssl_accepting or super().readable()

    log = open(args.log, "a", buffering=1) if args.log else None

    class Handler(base):
        def on_connect(self):
            if log:
                log.write("CONNECT\n")

        def pre_process_command(self, line, cmd, arg):
            if log:
                log.write("PASS ****\n" if cmd == "PASS" else line + "\n")
            if cmd == "MKD" and arg in args.refuse_mkd:
                self.respond("550 Not allowed to make this folder.")
                return
            if cmd in args.stall:
                return
            return super().pre_process_command(line, cmd, arg)

    if args.read_limit:
        from pyftpdlib.handlers import ThrottledDTPHandler

        class SlowDataHandler(ThrottledDTPHandler):
            read_limit = args.read_limit

        Handler.dtp_handler = SlowDataHandler
    Handler.authorizer = authorizer
    Handler.banner = "Test server ready."
    Handler.passive_ports = None
    if args.cert:
        Handler.certfile = args.cert
        Handler.dtp_handler = DataHandler
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        # Clients resume the control connection's TLS session on the data connection, as
        # careful servers require; that needs a session id context.
        Handler.ssl_context = Handler.get_ssl_context()
        Handler.ssl_context.set_session_id(b"pagestead-test")

    server = FTPServer(("127.0.0.1", args.port), Handler)
    print("port", server.address[1], flush=True)
    try:
        server.serve_forever(handle_exit=True)
    finally:
        server.close_all()


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
