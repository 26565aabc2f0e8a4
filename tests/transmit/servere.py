"""Loopback peers for the transmission tests.

smtp:  an SMTP server accepting only AUTH LOGIN with the given user and password (STARTTLS
       offered when --cert/--key are given; with --implicit, TLS from the first byte
       instead). Every received message is written as
       <record>/mesaj-<n>.json; every authentication attempt and connection is appended to
       <record>/jurnal.txt.
peer:  accepts connections and answers nothing (or --prefix once), keeping them open.

Prints "PORT <n>" once listening on 127.0.0.1.
"""
import argparse
import asyncio
import base64
import email
import email.header
import email.policy
import json
import os
import ssl
import sys

ap = argparse.ArgumentParser()
ap.add_argument("mode", choices=["smtp", "peer"])
ap.add_argument("--record", default=".")
ap.add_argument("--user", default="")
ap.add_argument("--password-file", default="")
ap.add_argument("--cert")
ap.add_argument("--key")
ap.add_argument("--implicit", action="store_true")
ap.add_argument("--refuse", default="")
ap.add_argument("--prefix", default="")
args = ap.parse_args()


def jurnal(text):
    with open(os.path.join(args.record, "jurnal.txt"), "a") as f:
        f.write(text + "\n")


def scrie_json(nume, obiect):
    cale = os.path.join(args.record, nume)
    with open(cale + ".tmp", "w") as f:
        json.dump(obiect, f)
    os.replace(cale + ".tmp", cale)


def cu_tls(server, session):
    return session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None


async def smtp_server():
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    parola = open(args.password_file, "rb").read() if args.password_file else b""
    numar = {"n": 0}

    def autentifica(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == parola)
        jurnal("AUTH %s %s tls=%s" % (mechanism, "ok" if ok else "refuzat", cu_tls(server, session)))
        session.mecanism = mechanism
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if args.refuse and address == args.refuse:
                return "550 5.1.1 Destinatar refuzat"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            raw = envelope.original_content or envelope.content
            mesaj = email.message_from_bytes(raw, policy=email.policy.default)
            atasamente = []
            text = ""
            for parte in mesaj.walk():
                if parte.is_multipart():
                    continue
                if parte.get_filename():
                    atasamente.append({"nume": parte.get_filename(),
                                       "tip": parte.get_content_type(),
                                       "date": base64.b64encode(parte.get_payload(decode=True)).decode()})
                elif parte.get_content_type() == "text/plain":
                    text = parte.get_content()
            antete = {k: str(v) for k, v in mesaj.items()}
            brute = email.message_from_bytes(raw, policy=email.policy.compat32)
            numar["n"] += 1
            scrie_json("mesaj-%d.json" % numar["n"], {
                "de": envelope.mail_from, "catre": envelope.rcpt_tos,
                "mecanism": getattr(session, "mecanism", None), "tls": cu_tls(server, session),
                "antete": antete, "antete_brute": {k: v for k, v in brute.items()},
                "text": text, "atasamente": atasamente,
                "brut": base64.b64encode(raw).decode()})
            return "250 Mesaj primit"

    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    def fabrica():
        jurnal("CONECTARE")
        return SMTP(Handler(), hostname="test.local", tls_context=None if args.implicit else context,
                    require_starttls=False, auth_required=True, auth_require_tls=False,
                    auth_exclude_mechanism=["PLAIN"], authenticator=autentifica)

    return await asyncio.get_running_loop().create_server(fabrica, "127.0.0.1", 0,
                                                          ssl=context if args.implicit else None)


async def peer_server():
    async def tine(reader, writer):
        jurnal("CONECTARE")
        if args.prefix:
            writer.write(args.prefix.encode().decode("unicode_escape").encode("latin-1"))
            await writer.drain()
        await asyncio.sleep(3600)

    return await asyncio.start_server(tine, "127.0.0.1", 0)


async def main():
    server = await (smtp_server() if args.mode == "smtp" else peer_server())
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
