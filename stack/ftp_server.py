"""FTP server of the local stack. The client sends file names in code page 949, like the
deployment's server expects, so paths are decoded as cp949 instead of UTF-8."""
import argparse
import logging
import os
import socket
import struct

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class BreakableDTPHandler(DTPHandler):
    """A data connection that tests and the soak run can break. A file in the rules folder
    named like the transferred file holds "cut N" (drop the connection after N bytes) or
    "stall N [S]" (go silent after N bytes, keeping the connection open, and go on after S
    seconds when given). A rule serves one transfer and is removed when it is taken."""

    rules_dir = None
    _action = None
    _limit = 0
    _resume_after = None
    _looked = False

    def _take_rule(self):
        name = getattr(self.file_obj, "name", None)
        if self._looked or not isinstance(name, str):
            return
        self._looked = True
        path = os.path.join(self.rules_dir, os.path.basename(name))
        try:
            with open(path, encoding="utf-8") as rule:
                fields = rule.read().split()
            os.remove(path)
            self._action, self._limit = fields[0], int(fields[1])
            if len(fields) > 2:
                self._resume_after = float(fields[2])
        except (OSError, ValueError, IndexError):
            self._action = None

    def _enforce(self):
        self._take_rule()
        if self._action is None or self.get_transmitted_bytes() < self._limit:
            return
        action, self._action = self._action, None
        if action == "cut":
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self._resp = ("426 Connection closed; transfer aborted.", logging.warning)
            self.close()
        elif action == "stall":
            events = self._wanted_io_events
            self.modify_ioloop_events(0)
            if self._resume_after is not None:
                self.ioloop.call_later(self._resume_after, self.modify_ioloop_events, events)

    def use_sendfile(self):
        self._take_rule()  # counting bytes needs plain send()
        return self._action is None and super().use_sendfile()

    def send(self, data):
        sent = super().send(data)
        self._enforce()
        return sent

    def handle_read(self):
        super().handle_read()
        if not self._closed:
            self._enforce()

    handle_read_event = handle_read  # the base class binds its own method under this name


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
    stack_dir = os.path.dirname(os.path.abspath(args.home))
    handler.logins_file = os.path.join(stack_dir, "ftp_logins.log")
    handler.dtp_handler = BreakableDTPHandler
    BreakableDTPHandler.rules_dir = os.path.join(stack_dir, "ftp_rules")
    handler.passive_ports = range(30000, 30100)
    handler.masquerade_address = "127.0.0.1"
    server = FTPServer(("127.0.0.1", args.port), handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
