"""HTTPS server on 127.0.0.1 for the update-check tests.

Usage: update_server.py CERT KEY ROUTES_JSON
Prints "PORT <n>" and serves until stdin closes. ROUTES_JSON is read again
for every request: {"<path>?<query>": {"status": 200, "body": "...",
"delay": seconds}}; other addresses answer 404.
"""
import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

cert, key, routes_file = sys.argv[1:4]


class Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        try:
            with open(routes_file, encoding="utf-8") as f:
                routes = json.load(f)
        except (OSError, ValueError):
            routes = {}
        route = routes.get(self.path, {"status": 404, "body": "not found"})
        time.sleep(route.get("delay", 0))
        body = route.get("body", "").encode("utf-8")
        try:
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"PORT {server.server_address[1]}", flush=True)
sys.stdin.read()
