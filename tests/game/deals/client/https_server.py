# A one-answer HTTPS server for the deals client's certificate and redirect tests.
# Usage: https_server.py CERT KEY BODY [REDIRECT]; prints its port, then serves every GET with BODY.
# With REDIRECT, requests under /1/ are sent there instead (302); SELF means this server's /final.
import http.server
import ssl
import sys


class Answer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if len(sys.argv) > 4 and self.path.startswith("/1/"):
            target = sys.argv[4]
            if target == "SELF":
                target = "https://127.0.0.1:%d/final" % self.server.server_address[1]
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = sys.argv[3].encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Answer)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
