"""A local SMTP server for the mail tests, on aiosmtpd.

Prints "PORT <n>" once it listens on 127.0.0.1. Every accepted mail is parsed back with the
email module and written as <n>.json into the output folder: envelope, decoded headers, body
text and each attachment's file name and bytes (base64). Modes:
  normal     STARTTLS required, AUTH after STARTTLS with user "kd" and the given password
  plain      no STARTTLS offered (AUTH offered in the clear)
  drop       as normal, but the connection is cut when the mail's data arrive
  smtps      TLS from the first byte (no STARTTLS), AUTH as in normal
  silent     accepts connections and never answers
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

# Quiet about aiosmtpd's own use of its deprecated login_data.
logging.getLogger("mail.log").setLevel(logging.ERROR)

parser = argparse.ArgumentParser()
parser.add_argument("--mode", default="normal")
parser.add_argument("--out", required=True)
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--password", default="geheim")
args = parser.parse_args()

state = {"mails": 0}


def note(name):
    with open(os.path.join(args.out, name), "a") as f:
        f.write("x\n")


class Handler:
    async def handle_DATA(self, server, session, envelope):
        if args.mode == "drop":
            server.transport.close()
            return "451 dropped"
        msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        body = msg.get_body(preferencelist=("plain",))
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from_name": msg["From"].addresses[0].display_name,
            "from_address": msg["From"].addresses[0].addr_spec,
            "to": str(msg["To"]),
            "cc": str(msg["Cc"] or ""),
            "subject": str(msg["Subject"]),
            "receipt": str(msg["Disposition-Notification-To"] or ""),
            "body": body.get_content() if body is not None else "",
            "attachments": [
                {"name": part.get_filename(),
                 "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii")}
                for part in msg.iter_attachments()
            ],
            "raw": envelope.original_content.decode("ascii", "replace"),
        }
        path = os.path.join(args.out, "%d.json" % state["mails"])
        state["mails"] += 1
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(summary, f)
        os.replace(path + ".tmp", path)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    note("auth")
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == b"kd"
          and auth_data.password == args.password.encode())
    return AuthResult(success=ok, handled=False)


async def silent(reader, writer):
    await asyncio.sleep(3600)


async def main():
    loop = asyncio.get_running_loop()
    if args.mode == "silent":
        server = await asyncio.start_server(silent, "127.0.0.1", 0)
    else:
        context = None
        if args.mode != "plain":
            context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            context.load_cert_chain(args.cert, args.key)
        starttls = context if args.mode not in ("plain", "smtps") else None
        factory = lambda: SMTP(Handler(), hostname="localhost", tls_context=starttls,
                               require_starttls=starttls is not None, authenticator=authenticator,
                               auth_require_tls=starttls is not None)
        implicit = context if args.mode == "smtps" else None
        server = await loop.create_server(factory, "127.0.0.1", 0, ssl=implicit)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


asyncio.run(main())
