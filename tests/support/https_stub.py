#!/usr/bin/python3
"""A stub HTTP(S) server for REST client tests, on 127.0.0.1 (or --address).

Requests that match no route get the default answer, chosen on the command line:
  --status N     HTTP status (default 200); 204 and 304 carry no body
  --body TEXT    body of the answer (UTF-8), sent with --content-type
  --hang         never answer; the connection stays open until the client drops it
  --redirect FROM=TO  answer requests for path FROM with a 302 to path TO (repeatable)
  --plain        plain HTTP instead of TLS (--cert and --key are then not needed)

Routes are tried in order before the default answer. They come on stdin (ROUTES below)
as a JSON array of
      {"method": "POST" (absent: every method),
       "path": "/a"      (the path without the query, or the whole target when it has a "?"),
       "prefix": false   (true: every target that starts with "path"),
       "answers": [answer, ...]}  used one per matching request, the last one repeating.
    An answer: {"status": 200, "headers": [[name, value], ...],
                "body": text | "body_base64": text | "body_file": path (read when answering),
                "content_type": "application/json" ("" for none),
                "hang": false (held until released or the client drops it),
                "delay_ms": 0 (waited before answering), "close": false (close after it)}

Lines on stdin:
  RELEASE         answers every held (hang) answer now; prints RELEASED <count>
  ROUTES <json>   replaces the routes (their answers start again); prints ROUTES-SET

Lines on stdout, each flushed at once:
  LISTENING <port>          once it accepts connections
  REQUEST <json>            for every request, before it is answered (a held answer is
                            already held then): {"method": ..., "path": ...,
                            "headers": [[name, value], ...], "body": text} with the
                            headers in the order and letter case they arrived, and the
                            body under "body_base64" instead when it is not UTF-8
It runs until it is terminated.
"""

import argparse
import base64
import http.server
import json
import os
import select
import ssl
import sys
import threading
import time

print_lock = threading.Lock()


def emit(line):
    with print_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


class Routes:
    """The routes and how far each has got in its answers; shared by the handler threads."""

    def __init__(self):
        self.lock = threading.Lock()
        self.routes = []
        self.used = []
        # Write ends of the pipes that wake the held answers.
        self.held = set()

    def replace(self, routes):
        with self.lock:
            self.routes = routes
            self.used = [0] * len(routes)

    def answer_for(self, method, target):
        path = target.split("?", 1)[0]
        with self.lock:
            for index, route in enumerate(self.routes):
                if route.get("method") not in (None, "", method):
                    continue
                wanted = route.get("path", "")
                if route.get("prefix"):
                    if not target.startswith(wanted):
                        continue
                elif wanted != (target if "?" in wanted else path):
                    continue
                answers = route.get("answers") or [{}]
                answer = answers[min(self.used[index], len(answers) - 1)]
                self.used[index] += 1
                return answer
        return None

    def hold(self):
        reader, writer = os.pipe()
        with self.lock:
            self.held.add(writer)
        return reader, writer

    def unhold(self, reader, writer):
        # Closed under the lock, so that release() never writes to a closed descriptor.
        with self.lock:
            self.held.discard(writer)
            os.close(reader)
            os.close(writer)

    def release(self):
        with self.lock:
            for writer in self.held:
                os.write(writer, b"x")
            count = len(self.held)
            self.held.clear()
        return count


def read_body(handler):
    length = int(handler.headers.get("Content-Length") or 0)
    return handler.rfile.read(length) if length else b""


def body_fields(body):
    try:
        return {"body": body.decode("utf-8")}
    except UnicodeDecodeError:
        return {"body_base64": base64.b64encode(body).decode("ascii")}


def answer_body(answer):
    if "body_file" in answer:
        with open(answer["body_file"], "rb") as file:
            return file.read()
    if "body_base64" in answer:
        return base64.b64decode(answer["body_base64"])
    return answer.get("body", "").encode("utf-8")


def make_handler(options, redirects, routes):
    default_answer = {"status": options.status, "body": options.body,
                      "content_type": options.content_type, "hang": options.hang}

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):  # noqa: A002 - the base class's name
            pass

        def handle_request(self):
            body = read_body(self)
            if self.path in redirects:
                answer = {"status": 302, "headers": [["Location", redirects[self.path]]], "content_type": ""}
            else:
                answer = routes.answer_for(self.command, self.path) or default_answer
            held = routes.hold() if answer.get("hang") else None
            emit("REQUEST " + json.dumps(dict({
                "method": self.command,
                "path": self.path,
                "headers": [[name, value] for name, value in self.headers.items()],
            }, **body_fields(body))))
            if held:
                try:
                    released = self.wait_for_release(held[0])
                finally:
                    routes.unhold(*held)
                if not released:
                    self.close_connection = True
                    return
            if answer.get("delay_ms"):
                time.sleep(answer["delay_ms"] / 1000.0)
            self.send_answer(answer)

        def wait_for_release(self, reader):
            """True once released, False when the client has dropped the connection."""
            while True:
                ready, _, _ = select.select([self.connection, reader], [], [])
                if reader in ready:
                    return True
                # The client is readable while its answer is held: either it has closed
                # the connection, or it sent more (ignored) without waiting.
                try:
                    if not self.rfile.read1(1):
                        return False
                except OSError:
                    return False

        def send_answer(self, answer):
            status = answer.get("status", 200)
            try:
                body = answer_body(answer)
            except OSError:
                status, body = 500, ("stub: cannot read " + answer["body_file"]).encode("utf-8")
            self.send_response(status)
            for name, value in answer.get("headers", []):
                self.send_header(name, value)
            if answer.get("close"):
                self.send_header("Connection", "close")
                self.close_connection = True
            if status in (204, 304):
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            content_type = answer.get("content_type", "application/json")
            if content_type:
                self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)

        do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = do_PATCH = do_OPTIONS = handle_request

    return Handler


def read_commands(routes):
    for line in sys.stdin:
        command, _, argument = line.rstrip("\n").partition(" ")
        if command == "RELEASE":
            emit("RELEASED %d" % routes.release())
        elif command == "ROUTES":
            routes.replace(json.loads(argument))
            emit("ROUTES-SET")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--plain", action="store_true")
    parser.add_argument("--status", type=int, default=200)
    parser.add_argument("--body", default="")
    parser.add_argument("--content-type", default="application/json")
    parser.add_argument("--hang", action="store_true")
    parser.add_argument("--redirect", action="append", default=[])
    options = parser.parse_args()
    if not options.plain and not (options.cert and options.key):
        parser.error("--cert and --key are needed without --plain")
    redirects = dict(item.split("=", 1) for item in options.redirect)
    routes = Routes()

    server = http.server.ThreadingHTTPServer((options.address, options.port), make_handler(options, redirects, routes))
    server.daemon_threads = True
    if not options.plain:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.cert, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=read_commands, args=(routes,), daemon=True).start()
    emit("LISTENING %d" % server.server_address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
