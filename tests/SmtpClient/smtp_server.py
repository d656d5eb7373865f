"""SMTP servers on 127.0.0.1 for the mail tests.

Usage: smtp_server.py CERT KEY OTHER_CERT OTHER_KEY OUT_DIR USER PASSWORD
Prints one line "READY {name: port}" and serves until stdin closes. Every
accepted mail becomes OUT_DIR/<n>.json; every AUTH attempt a line in
OUT_DIR/auth.log ("<server> <login> <accepted>").
"""
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

cert, key, other_cert, other_key, out_dir, user, password = sys.argv[1:8]
logging.getLogger("mail.log").setLevel(logging.CRITICAL)
warnings.simplefilter("ignore")
count = 0


def tls(certfile, keyfile):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(certfile, keyfile)
    return context


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Handler:
    def __init__(self, name):
        self.name = name

    def authenticator(self, server, session, envelope, mechanism, auth_data):
        accepted = (auth_data.login.decode() == user
                    and auth_data.password.decode() == password)
        with open(os.path.join(out_dir, "auth.log"), "a") as log:
            log.write(f"{self.name} {auth_data.login.decode()} {accepted}\n")
        return AuthResult(success=accepted, handled=False)

    async def handle_DATA(self, server, session, envelope):
        global count
        message = email.message_from_bytes(envelope.original_content,
                                           policy=email.policy.default)
        body = message.get_body(("plain",))
        record = {
            "server": self.name,
            "tls": session.ssl is not None
            or server.transport.get_extra_info("ssl_object") is not None,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": [[a.display_name, a.addr_spec] for a in message["from"].addresses],
            "to": [[a.display_name, a.addr_spec] for a in message["to"].addresses],
            "subject": str(message["subject"]),
            "body": body.get_content().replace("\r\n", "\n") if body else None,
            "attachments": [
                {"filename": part.get_filename(),
                 "hex": part.get_payload(decode=True).hex()}
                for part in message.iter_attachments()
            ],
        }
        count += 1
        with open(os.path.join(out_dir, f"{count}.json"), "w") as out:
            json.dump(record, out)
        return "250 OK"


def serve(name, **options):
    handler = Handler(name)
    controller = Controller(handler, hostname="127.0.0.1", port=free_port(),
                            authenticator=handler.authenticator, **options)
    controller.start()
    return controller


controllers = {
    "starttls": serve("starttls", tls_context=tls(cert, key), require_starttls=True,
                      auth_required=True),
    # Implicit TLS: aiosmtpd counts only STARTTLS as TLS for AUTH.
    "smtps": serve("smtps", ssl_context=tls(cert, key), auth_required=True,
                   auth_require_tls=False),
    "wronghost": serve("wronghost", tls_context=tls(other_cert, other_key),
                       require_starttls=True, auth_required=True),
    "plain": serve("plain", auth_require_tls=False),
}
print("READY " + json.dumps({name: c.port for name, c in controllers.items()}), flush=True)
sys.stdin.read()
for controller in controllers.values():
    controller.stop()
