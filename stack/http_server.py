"""HTTP server of the local stack: the server-address checker and the update files.

/serverinfo/server-address-checker.php answers the JSON file server_address.json of the
root folder (a test may rewrite it, or put a number in status_code to answer with that
status) and appends each request line to requests.log; /download/ serves root/download.
"""
import argparse
import os
from http.server import ThreadingHTTPServer, BaseHTTPRequestHandler
from urllib.parse import urlsplit, unquote


class Handler(BaseHTTPRequestHandler):
    root = "."

    def log_message(self, fmt, *args):
        pass

    def answer(self, status, body, kind="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = urlsplit(self.path).path
        if path == "/serverinfo/server-address-checker.php":
            with open(os.path.join(self.root, "requests.log"), "a", encoding="utf-8") as log:
                log.write(self.requestline + "\n")
            status_file = os.path.join(self.root, "status_code")
            status = 200
            if os.path.exists(status_file):
                with open(status_file, encoding="utf-8") as f:
                    status = int(f.read().strip() or 200)
            with open(os.path.join(self.root, "server_address.json"), "rb") as f:
                self.answer(status, f.read(), "application/json")
            return
        if path.startswith("/download/"):
            name = unquote(path[len("/download/"):])
            full = os.path.realpath(os.path.join(self.root, "download", name))
            base = os.path.realpath(os.path.join(self.root, "download"))
            if full.startswith(base + os.sep) and os.path.isfile(full):
                with open(full, "rb") as f:
                    self.answer(200, f.read())
                return
        self.answer(404, b"not found", "text/plain")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=18080)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    Handler.root = args.root
    ThreadingHTTPServer(("127.0.0.1", args.port), Handler).serve_forever()


if __name__ == "__main__":
    main()
