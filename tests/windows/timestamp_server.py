#!/usr/bin/env python3
"""A timestamp server for the tests, on 127.0.0.1: it answers RFC 3161
requests (an HTTP POST of application/timestamp-query, as osslsigncode -ts
sends them) with a timestamp that `openssl ts -reply` makes and signs with
the test certificate tests/windows/test-certificate.sh issues for it.

Usage: timestamp_server.py DIR   (DIR holds ca.pem, tsa.pem and tsa.key; the
server picks a free port and prints its address on the first line)."""

import http.server
import os
import signal
import subprocess
import sys
import tempfile

# openssl's timestamp authority settings: the signer, the chain it sends, and
# the digests it takes. The policy is a private one, as a test's may be.
CONFIG = """
[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
dir = {dir}
serial = {work}/serial
signer_cert = {dir}/tsa.pem
certs = {dir}/ca.pem
signer_key = {dir}/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.0.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = os.path.join(self.server.work, "query.tsq")
        reply = os.path.join(self.server.work, "reply.tsr")
        with open(query, "wb") as f:
            f.write(self.rfile.read(length))
        made = subprocess.run(
            ["openssl", "ts", "-reply", "-config", self.server.config,
             "-queryfile", query, "-out", reply],
            capture_output=True)
        if made.returncode != 0:
            self.send_error(400, made.stderr.decode(errors="replace")[:200])
            return
        with open(reply, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    # Stopped by the test, it still removes its folder.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    cert_dir = os.path.realpath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "serial"), "w") as f:
            f.write("01\n")
        config = os.path.join(work, "tsa.cnf")
        with open(config, "w") as f:
            f.write(CONFIG.format(dir=cert_dir, work=work))
        server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        server.work, server.config = work, config
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
