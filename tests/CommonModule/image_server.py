"""HTTP server on 127.0.0.1 for the WeChat image download tests.

Usage: image_server.py FOLDER
Prints "PORT <n>", then "REQ <method> <path>" for every request, and serves
until stdin closes. Routes:
  /ok/<file>?type=<content type>   the file of FOLDER with that type
  /nohead/<file>                   HEAD gets no answer, GET the file
  /status/<code>                   that status with a small error page
  /slow                            answers after 3 s
  /cut                             announces 1000 bytes, sends 10
  /empty                           200 with an empty body
  /wechat/head/<user>.jpg          FOLDER/avatar.png as image/jpeg
  /wechat/emoji/<n>.gif            a small GIF as image/gif
"""
import base64
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

folder = sys.argv[1]
GIF = base64.b64decode(
    "R0lGODlhAgACAIAAAP8AAAAA/ywAAAAAAgACAAACAoRRADs=")
lock = threading.Lock()


def log(line):
    with lock:
        print(line, flush=True)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def reply(self, status, body, ctype="text/html", length=None, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def route(self):
        log(f"REQ {self.command} {self.path}")
        url = urlsplit(self.path)
        parts = url.path.strip("/").split("/")
        if parts[0] == "ok" and len(parts) == 2:
            ctype = parse_qs(url.query).get("type", ["application/octet-stream"])[0]
            with open(os.path.join(folder, os.path.basename(parts[1])), "rb") as f:
                return self.reply(200, f.read(), ctype)
        if parts[0] == "nohead" and len(parts) == 2:
            if self.command == "HEAD":
                self.close_connection = True
                return None
            with open(os.path.join(folder, os.path.basename(parts[1])), "rb") as f:
                return self.reply(200, f.read(), "image/gif")
        if parts[0] == "status" and len(parts) == 2:
            code = int(parts[1])
            headers = [("Location", "/ok/a.jpg?type=image/jpeg")] if 300 <= code < 400 else []
            return self.reply(code, b"<html>error page</html>", headers=headers)
        if parts[0] == "slow":
            time.sleep(3)
            return self.reply(200, b"late", "image/jpeg")
        if parts[0] == "cut":
            self.reply(200, b"0123456789", "image/jpeg", length=1000)
            self.close_connection = True
            return None
        if parts[0] == "empty":
            return self.reply(200, b"", "image/jpeg")
        if parts[:2] == ["wechat", "head"]:
            with open(os.path.join(folder, "avatar.png"), "rb") as f:
                return self.reply(200, f.read(), "image/jpeg")
        if parts[:2] == ["wechat", "emoji"]:
            return self.reply(200, GIF, "image/gif")
        return self.reply(404, b"<html>not found</html>")

    def do_GET(self):
        try:
            self.route()
        except OSError:
            pass

    def do_HEAD(self):
        self.do_GET()

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"PORT {server.server_address[1]}", flush=True)
sys.stdin.read()
