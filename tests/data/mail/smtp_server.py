"""A local SMTP server for the mail tests, on aiosmtpd.

Prints "PORT <n>" once it listens on 127.0.0.1. Every accepted mail is parsed back with the
email module and written as <n>.json into the output folder: envelope, decoded headers, body
text and each attachment's file name and bytes (base64). Modes:
  normal     STARTTLS required, AUTH after STARTTLS with user "kd" and the given password
  plain      no STARTTLS offered (AUTH offered in the clear)
  drop       as normal, but the connection is cut when the mail's data arrive
  smtps      TLS from the first byte (no STARTTLS), AUTH as in normal
  silent     accepts connections and never answers
Options:
  --size-limit N     announce SIZE N and refuse larger mails (552); without it no limit
  --size-lax         announce the SIZE of --size-limit but take larger mails all the same
  --refuse ADDRESS   refuse this recipient (550)
  --throttle BPS     the client's bytes reach the server at this many bytes a second
  --stall-after N    after N bytes from the client nothing more is read
  --pause-after N    after N bytes from the client nothing more is read until the server gets
                     SIGUSR1: the client's send queue fills meanwhile
  --drop-after N     after N bytes from the client the connection is cut
  --gone-after N     as --drop-after, and the server stops listening: it is gone
  --busy-first N     the first N connections answer every recipient with 451 (try later)
  --silent-after-data  the mail is stored, and its final answer never comes
With any of --throttle, --stall-after, --pause-after, --drop-after or --gone-after the printed port is a relay
in front of the server that reads the client's bytes at that pace, as a slow upload, a hanging
server, a dropping line or a server that goes away would.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import re
import signal
import socket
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
parser.add_argument("--size-limit", type=int, default=0)
parser.add_argument("--size-lax", action="store_true")
parser.add_argument("--refuse", default="")
parser.add_argument("--throttle", type=int, default=0)
parser.add_argument("--stall-after", type=int, default=-1)
parser.add_argument("--pause-after", type=int, default=-1)
parser.add_argument("--drop-after", type=int, default=-1)
parser.add_argument("--gone-after", type=int, default=-1)
parser.add_argument("--busy-first", type=int, default=0)
parser.add_argument("--silent-after-data", action="store_true")
args = parser.parse_args()

state = {"mails": 0, "connections": 0}


def summarise(content, mail_from, rcpt_tos, path):
    msg = email.message_from_bytes(content, policy=email.policy.default)
    body = msg.get_body(preferencelist=("plain",))
    summary = {
        "mail_from": mail_from,
        "rcpt_tos": rcpt_tos,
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
        "raw": content.decode("ascii", "replace"),
    }
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(summary, f)
    os.replace(path + ".tmp", path)
    os.remove(path + ".pending")


def note(name):
    with open(os.path.join(args.out, name), "a") as f:
        f.write("x\n")


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if args.refuse and address == args.refuse:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        if server.number < args.busy_first:
            return "451 4.3.2 Service busy, please try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if args.mode == "drop":
            server.transport.close()
            return "451 dropped"
        # The answer does not wait for the summary the tests read: on a loaded machine parsing a
        # mail of megabytes takes longer than a client waits for its answer. "<n>.pending" says a
        # summary is on its way (the tests' reader waits for it).
        path = os.path.join(args.out, "%d.json" % state["mails"])
        state["mails"] += 1
        open(path + ".pending", "wb").close()
        asyncio.get_running_loop().run_in_executor(
            None, summarise, envelope.original_content, envelope.mail_from, list(envelope.rcpt_tos), path)
        if args.silent_after_data:
            await asyncio.sleep(3600)
        # A second between the data and the answer, as a busy server takes it, whatever this
        # machine's load: the tests see a send with all its data out and its answer still due.
        await asyncio.sleep(1.0)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    note("auth")
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == b"kd"
          and auth_data.password == args.password.encode())
    return AuthResult(success=ok, handled=False)


async def silent(reader, writer):
    await asyncio.sleep(3600)


class Server(SMTP):
    """Notes every connection made and ended and every DATA command; in lax mode announces
    SIZE but takes any size."""

    def connection_made(self, transport):
        # STARTTLS hands the same session its encrypted transport: one connection still.
        if not getattr(self, "counted", False):
            self.counted = True
            self.number = state["connections"]
            state["connections"] += 1
            note("connect")
        super().connection_made(transport)

    def connection_lost(self, error):
        super().connection_lost(error)
        note("close")

    async def smtp_EHLO(self, arg):
        self.data_size_limit = args.size_limit or None
        await super().smtp_EHLO(arg)
        if args.size_lax:
            self.data_size_limit = None

    async def smtp_MAIL(self, arg):
        if args.size_lax and arg:
            arg = re.sub(r"\s+SIZE=\d+", "", arg, flags=re.IGNORECASE)
        await super().smtp_MAIL(arg)

    async def smtp_DATA(self, arg):
        note("data")
        await super().smtp_DATA(arg)


listeners = []
resumed = None


async def pump(reader, writer, rate, stall_after, cut_after=-1, other=None):
    """Copies one direction of a connection, at `rate` bytes a second (0: at once), stopping
    for good after `stall_after` bytes (-1: never), cutting both directions after `cut_after`
    bytes (-1: never)."""
    moved = 0
    pause_after = args.pause_after if other is not None else -1
    try:
        while True:
            if stall_after >= 0 and moved >= stall_after:
                await asyncio.sleep(3600)
            if pause_after >= 0 and moved >= pause_after:
                await resumed.wait()
                pause_after = -1
            if cut_after >= 0 and moved >= cut_after:
                if args.gone_after >= 0:
                    for listener in listeners:
                        listener.close()
                if other is not None:
                    other.close()
                break
            chunk = 65536 if not rate else max(1, rate // 20)
            if stall_after >= 0:
                chunk = min(chunk, stall_after - moved)
            if pause_after >= 0:
                chunk = min(chunk, pause_after - moved)
            if cut_after >= 0:
                chunk = min(chunk, cut_after - moved)
            data = await reader.read(chunk)
            if not data:
                break
            writer.write(data)
            await writer.drain()
            moved += len(data)
            if rate:
                await asyncio.sleep(len(data) / rate)
    except (ConnectionError, asyncio.CancelledError):
        pass
    writer.close()


async def relay(inner_port):
    async def connection(reader, writer):
        inner_reader, inner_writer = await asyncio.open_connection("127.0.0.1", inner_port)
        asyncio.ensure_future(pump(inner_reader, writer, 0, -1))
        cut = args.drop_after if args.drop_after >= 0 else args.gone_after
        await pump(reader, inner_writer, args.throttle, args.stall_after, cut, writer)

    # A small receive buffer, so that the pace shows at the client soon.
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    server = await asyncio.start_server(connection, sock=listener, limit=16384)
    listeners.append(server)
    return server


async def main():
    global resumed
    loop = asyncio.get_running_loop()
    resumed = asyncio.Event()
    loop.add_signal_handler(signal.SIGUSR1, resumed.set)
    if args.mode == "silent":
        server = await asyncio.start_server(silent, "127.0.0.1", 0)
    else:
        context = None
        if args.mode != "plain":
            context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            context.load_cert_chain(args.cert, args.key)
        starttls = context if args.mode not in ("plain", "smtps") else None
        factory = lambda: Server(Handler(), hostname="localhost", tls_context=starttls,
                                 require_starttls=starttls is not None, authenticator=authenticator,
                                 auth_require_tls=starttls is not None,
                                 data_size_limit=args.size_limit or None)
        implicit = context if args.mode == "smtps" else None
        server = await loop.create_server(factory, "127.0.0.1", 0, ssl=implicit)
        if (args.throttle or args.stall_after >= 0 or args.pause_after >= 0 or args.drop_after >= 0
                or args.gone_after >= 0):
            inner = server
            server = await relay(inner.sockets[0].getsockname()[1])
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    async with server:
        try:
            await server.serve_forever()
        except asyncio.CancelledError:
            pass  # --gone-after closed it: the server is gone


asyncio.run(main())
