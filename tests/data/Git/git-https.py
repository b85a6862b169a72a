#!/usr/bin/env python3
"""A git server over HTTPS for the tests, standing in for GitHub: git http-backend behind TLS on
127.0.0.1. Reading needs no login; a push needs the user and token given (HTTP basic). Every
credential a client sends is noted, "user:password" a line, in the log.

Usage: git-https.py ROOT CERT_AND_KEY LOG USER TOKEN
Prints the port once listening; ends when its standard input closes."""
import base64
import http.server
import os
import socketserver
import ssl
import subprocess
import sys
import threading

root, pem, log, user, token = sys.argv[1:6]
expected = "Basic " + base64.b64encode(f"{user}:{token}".encode()).decode()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.serve()

    def do_POST(self):
        self.serve()

    def serve(self):
        path, _, query = self.path.partition("?")
        authorization = self.headers.get("Authorization")
        if authorization:
            sent = base64.b64decode(authorization.partition(" ")[2]).decode("utf-8", "replace")
            with open(log, "a", encoding="utf-8") as f:
                f.write(sent + "\n")
        authorized = authorization == expected
        if ("service=git-receive-pack" in query or path.endswith("/git-receive-pack")) and not authorized:
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="git"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().strip(), 16)
                if size == 0:
                    self.rfile.readline()
                    break
                body += self.rfile.read(size)
                self.rfile.readline()
        else:
            body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        env = dict(os.environ, GIT_PROJECT_ROOT=root, GIT_HTTP_EXPORT_ALL="1", PATH_INFO=path, QUERY_STRING=query,
                   REQUEST_METHOD=self.command, CONTENT_TYPE=self.headers.get("Content-Type", ""),
                   CONTENT_LENGTH=str(len(body)), REMOTE_ADDR="127.0.0.1")
        if self.headers.get("Content-Encoding"):
            env["HTTP_CONTENT_ENCODING"] = self.headers["Content-Encoding"]
        if authorized:
            env["REMOTE_USER"] = user
        out = subprocess.run(["git", "http-backend"], input=body, capture_output=True, env=env).stdout
        head, separator, content = out.partition(b"\r\n\r\n")
        if not separator:
            head, _, content = out.partition(b"\n\n")
        status = 200
        fields = []
        for line in head.decode("latin-1").splitlines():
            name, _, value = line.partition(":")
            if name.lower() == "status":
                status = int(value.split()[0])
            elif name:
                fields.append((name, value.strip()))
        self.send_response(status)
        for name, value in fields:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        self.wfile.write(content)

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(pem)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
