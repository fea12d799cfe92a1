#!/usr/bin/python3
"""A stub HTTPS server for REST client tests, on 127.0.0.1.

Every request gets the same answer, chosen on the command line:
  --status N     HTTP status (default 200); 204 and 304 carry no body
  --body TEXT    body of the answer (UTF-8), sent with --content-type
  --hang         never answer; the connection stays open until the client drops it
  --redirect FROM=TO  answer requests for path FROM with a 302 to path TO (repeatable)

Lines on stdout, each flushed at once:
  LISTENING <port>          once it accepts connections
  REQUEST <json>            for every request, before it is answered:
                            {"method": ..., "path": ..., "headers": [[name, value], ...]}
                            headers in the order and letter case they arrived
It runs until it is terminated.
"""

import argparse
import http.server
import json
import ssl
import sys
import threading

print_lock = threading.Lock()


def emit(line):
    with print_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def make_handler(options, redirects):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):  # noqa: A002 - the base class's name
            pass

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length:
                self.rfile.read(length)
            emit("REQUEST " + json.dumps({
                "method": self.command,
                "path": self.path,
                "headers": [[name, value] for name, value in self.headers.items()],
            }))
            if self.path in redirects:
                self.send_response(302)
                self.send_header("Location", redirects[self.path])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if options.hang:
                # Returns when the client closes the connection.
                self.rfile.read(1)
                self.close_connection = True
                return
            body = options.body.encode("utf-8")
            self.send_response(options.status)
            if options.status in (204, 304):
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_header("Content-Type", options.content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)

        do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = answer

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--status", type=int, default=200)
    parser.add_argument("--body", default="")
    parser.add_argument("--content-type", default="application/json")
    parser.add_argument("--hang", action="store_true")
    parser.add_argument("--redirect", action="append", default=[])
    options = parser.parse_args()
    redirects = dict(item.split("=", 1) for item in options.redirect)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), make_handler(options, redirects))
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    emit("LISTENING %d" % server.server_address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
