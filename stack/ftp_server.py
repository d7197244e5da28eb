"""FTP server of the local stack. The client sends file names in code page 949, like the
deployment's server expects, so paths are decoded as cp949 instead of UTF-8."""
import argparse
import logging
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Cp949Handler(FTPHandler):
    encoding = "cp949"

    def decode(self, bytes_):
        return bytes_.decode("cp949", self.unicode_errors)

    # One line per login, so that tests can count the sessions a command opens.
    logins_file = None

    def on_login(self, username):
        with open(self.logins_file, "a", encoding="utf-8") as logins:
            logins.write(username + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=2121)
    parser.add_argument("--home", required=True)
    args = parser.parse_args()
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user("inhouse_app", "Qx7#pL2!wd", args.home, perm="elradfmwMT")
    handler = Cp949Handler
    handler.authorizer = authorizer
    handler.logins_file = os.path.join(os.path.dirname(os.path.abspath(args.home)), "ftp_logins.log")
    handler.passive_ports = range(30000, 30100)
    handler.masquerade_address = "127.0.0.1"
    server = FTPServer(("127.0.0.1", args.port), handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
