#!/usr/bin/env python3
"""FTP servers on 127.0.0.1 for the FTP client's tests and benchmark, all in one process.

    ftp-server.py ROOT CERTFILE LOGFILE

Serves ROOT on free ports: plain FTP with MLSD, plain FTP without MLSD (LIST only), explicit
FTPS (AUTH TLS) and implicit FTPS (TLS from the first byte), both TLS 1.2 at most, explicit FTPS
with TLS 1.3 allowed, plain FTP taking at most two connections from one address, and five plain
servers with a fault: one refuses to write names that start with "." (as Pure-FTPd's
ProhibitDotFilesWrite), another does too and knows no STAT, one knows no RNFR and RNTO, one cuts an upload's data connection after its
first mebibyte, as a server that goes away would, one keeps only the first mebibyte of an
upload yet reports it complete (and an explicit FTPS server that does the same), one whose
listings of a few folder names never end, two whose clocks are off (every file's time an hour
behind, or an hour ahead), one that lists every owner and group as "ftp" (as vsftpd's hide_ids),
one that refuses DELE, RNFR and RNTO, and one taking at most two connections from one address
that stops sending or taking the data of anything named "stalling…" (a listing after three
lines, a download after 64 KiB, an upload once it has 64 KiB), keeping the connection open.
Prints one line

    ready plain=PORT nomlsd=PORT explicit=PORT implicit=PORT tls13=PORT limited=PORT nodot=PORT
          nodotnostat=PORT nodotstatrefused=PORT norename=PORT nochmod=PORT full=PORT cutting=PORT shortening=PORT
          tlsshortening=PORT hostile=PORT behind=PORT ahead=PORT hideids=PORT stuck=PORT stalls=PORT

and then nothing more on its standard output. Every command a client sends is appended to
LOGFILE as "SERVER COMMAND ARGUMENT" (passwords left out), so tests can count requests.
Ends when its standard input closes, so it never outlives the program that started it.

Users: "ana" may do everything, "lector" may only read, "anonymous" may only read.
"""
import logging
import os
import socket
import struct
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.ioloop import IOLoop
from pyftpdlib.servers import FTPServer
from OpenSSL import SSL

PASSWORD = "s3creta ñ"
READER_PASSWORD = "lectura"

root, certfile, logfile = sys.argv[1:4]
log = open(logfile, "a", buffering=1, encoding="utf-8", errors="backslashreplace")


def logged(base, name):
    class Handler(base):
        # Names that are not UTF-8 travel as their bytes.
        unicode_errors = "surrogateescape"
        # Active mode connects back from any port.
        permit_privileged_ports = True

        def pre_process_command(self, line, cmd, arg):
            log.write("%s %s %s\n" % (name, cmd, "" if cmd == "PASS" else arg))
            return super().pre_process_command(line, cmd, arg)

    Handler.__name__ = name
    return Handler


Plain = logged(FTPHandler, "plain")
Limited = logged(FTPHandler, "limited")

NoMLSD = logged(FTPHandler, "nomlsd")
NoMLSD.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ("MLSD", "MLST")}


class RefusingDots:
    def refuse_dot(self, path):
        if os.path.basename(path.rstrip("/")).startswith("."):
            self.respond("550 Prohibited file name.")
            return True
        return False

    def ftp_STOR(self, file, mode="w"):
        if not self.refuse_dot(file):
            return super().ftp_STOR(file, mode)

    def ftp_RNTO(self, path):
        if not self.refuse_dot(path):
            return super().ftp_RNTO(path)


class NoDot(RefusingDots, logged(FTPHandler, "nodot")):
    pass


# Never says what stands at a path.
class NoDotNoStat(RefusingDots, logged(FTPHandler, "nodotnostat")):
    def ftp_STAT(self, path):
        self.respond("502 Command not implemented.")


# Refuses every STAT with the reply others give for "no such file".
class NoDotStatRefused(RefusingDots, logged(FTPHandler, "nodotstatrefused")):
    def ftp_STAT(self, path):
        self.respond("550 Permission denied.")


# Gives no file a mode.
class NoChmod(logged(FTPHandler, "nochmod")):
    def ftp_SITE_CHMOD(self, path, mode):
        self.respond("550 Not enough privileges.")


# A disk too full for a second copy: writes of hidden names are refused for want of room.
class FullDisk(logged(FTPHandler, "full")):
    def ftp_STOR(self, file, mode="w"):
        if os.path.basename(file).startswith("."):
            self.respond("452 Insufficient storage space.")
            return
        return super().ftp_STOR(file, mode)


NoRename = logged(FTPHandler, "norename")
NoRename.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ("RNFR", "RNTO")}


def skewed(name, seconds):
    # A server whose clock is off: every time it gives (MDTM, listings) is `seconds` away.
    class SkewedFS(AbstractedFS):
        def getmtime(self, path):
            return super().getmtime(path) + seconds

        def stat(self, path):
            return skewed_stat(super().stat(path))

        def lstat(self, path):
            return skewed_stat(super().lstat(path))

    def skewed_stat(st):
        values = list(st)
        values[8] += seconds
        return os.stat_result(values)

    handler = logged(FTPHandler, name)
    handler.abstracted_fs = SkewedFS
    return handler


Behind = skewed("behind", -3600)
Ahead = skewed("ahead", 3600)


# Every owner and group listed as "ftp", whoever owns the file.
class HiddenIdsFS(AbstractedFS):
    def get_user_by_uid(self, uid):
        return "ftp"

    def get_group_by_gid(self, gid):
        return "ftp"


HideIds = logged(FTPHandler, "hideids")
HideIds.abstracted_fs = HiddenIdsFS


# Deletes nothing and renames nothing.
class Stuck(logged(FTPHandler, "stuck")):
    def ftp_DELE(self, path):
        self.respond("550 Permission denied.")


Stuck.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ("RNFR", "RNTO")}


class CuttingData(DTPHandler):
    # After the first mebibyte of an upload the data connection ends with a reset.
    def handle_read(self):
        super().handle_read()
        if self.receive and self.tot_bytes_received > 1024 * 1024 and not self._closed:
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self._resp = ("426 Connection cut; transfer aborted.", logging.debug)
            self.close()

    handle_read_event = handle_read


Cutting = logged(FTPHandler, "cutting")
Cutting.dtp_handler = CuttingData


class Shortening:
    # An upload keeps its first mebibyte and still gets 226, as when the end of a TLS 1.3 upload
    # is lost to a reset the server takes for the client's close.
    def close(self):
        if self.receive and self.file_obj is not None and not self.file_obj.closed:
            self.file_obj.truncate(min(self.file_obj.tell(), 1024 * 1024))
        super().close()


class ShorteningData(Shortening, DTPHandler):
    pass


PlainShortening = logged(FTPHandler, "shortening")
PlainShortening.dtp_handler = ShorteningData


class Endless:
    # A listing that never ends: the same bytes again and again, as fast as the client reads.
    def __init__(self, chunk):
        self.chunk = chunk

    def more(self):
        return self.chunk


class Stalling:
    # A listing that sends its first bytes and then nothing, never ending.
    stall = True

    def __init__(self, data):
        self.data = data

    def more(self):
        data, self.data = self.data, b""
        return data


class HeldData(DTPHandler):
    # Keeps the data connection of a stalling listing open once it has sent what it had.
    stall = False

    def push_with_producer(self, producer):
        self.stall = getattr(producer, "stall", False)
        super().push_with_producer(producer)

    def close_when_done(self):
        if not self.stall:
            super().close_when_done()


class Hostile(logged(FTPHandler, "hostile")):
    # MLSD of a folder named endless-line, endless-lines or stalling misbehaves as its name says.
    dtp_handler = HeldData

    def ftp_MLSD(self, path):
        name = os.path.basename(path.rstrip("/"))
        if name == "endless-line":
            producer = Endless(b"x" * 65536)
        elif name == "endless-lines":
            producer = Endless(b"".join(b"type=file;size=1; f%d\r\n" % i for i in range(64)))
        elif name == "stalling":
            producer = Stalling(b"type=file;size=1; first\r\n")
        else:
            return super().ftp_MLSD(path)
        self.push_dtp_data(producer, isproducer=True, cmd="MLSD")
        return path


def stalling(path):
    return "stalling" in os.path.basename(path.rstrip("/"))


class StallingData(HeldData):
    # An upload into a stalling name stops being read once 64 KiB came: the client's sends then
    # fill the way and wait.
    def handle_read(self):
        super().handle_read()
        if self.receive and getattr(self.cmd_channel, "stall_upload", False) and not self._closed \
                and self.tot_bytes_received >= 65536:
            self.ioloop.unregister(self._fileno)

    handle_read_event = handle_read


class Stalls(logged(FTPHandler, "stalls")):
    dtp_handler = StallingData
    stall_upload = False

    def listing_lines(self, path):
        lines = []
        for name in sorted(os.listdir(path)):
            kind = "dir" if os.path.isdir(os.path.join(path, name)) else "file"
            lines.append(b"type=%s;size=1; %s\r\n" % (kind.encode(), name.encode()))
        # At least three lines, then nothing.
        while len(lines) < 3:
            lines.append(b"type=file;size=1; filler%d\r\n" % len(lines))
        return b"".join(lines[:3])

    def ftp_MLSD(self, path):
        if not stalling(path):
            return super().ftp_MLSD(path)
        self.push_dtp_data(Stalling(self.listing_lines(path)), isproducer=True, cmd="MLSD")
        return path

    def ftp_LIST(self, path):
        if not stalling(path):
            return super().ftp_LIST(path)
        self.push_dtp_data(Stalling(self.listing_lines(path)), isproducer=True, cmd="LIST")
        return path

    def ftp_RETR(self, file):
        if not stalling(file):
            return super().ftp_RETR(file)
        with open(file, "rb") as f:
            first = f.read(65536)
        self.push_dtp_data(Stalling(first), isproducer=True, cmd="RETR")
        return file

    def ftp_STOR(self, file, mode="w"):
        self.stall_upload = stalling(file)
        return super().ftp_STOR(file, mode)


class SecureData(TLS_DTPHandler):
    # libcurl starts TLS on a data connection as soon as it is made, before it sends the
    # command; pyftpdlib would take that early traffic for a closed connection.
    def readable(self):
        return self._ssl_accepting or super().readable()


Explicit = logged(TLS_FTPHandler, "explicit")
Explicit.certfile = certfile
Explicit.dtp_handler = SecureData


# Explicit TLS as pyftpdlib offers it, TLS 1.3 included.
Explicit13 = logged(TLS_FTPHandler, "tls13")
Explicit13.certfile = certfile
Explicit13.dtp_handler = SecureData


class Implicit(logged(TLS_FTPHandler, "implicit")):
    certfile = certfile
    dtp_handler = SecureData

    def handle(self):
        # TLS from the first byte: the greeting already travels encrypted.
        self.secure_connection(self.ssl_context)
        super().handle()

    def ftp_PROT(self, line):
        # Implicit sessions never sent AUTH, so PBSZ may be missing; data stays private.
        self._pbsz = True
        super().ftp_PROT(line)


def tls_context():
    # TLS 1.2 at most: after a TLS 1.3 handshake the server sends session tickets that libcurl
    # never reads on a data connection, so its close after an upload becomes a reset, and the
    # kernel drops the last blocks the server had not read yet, truncating the stored file.
    context = SSL.Context(SSL.SSLv23_METHOD)
    context.use_certificate_chain_file(certfile)
    context.use_privatekey_file(certfile)
    context.set_options(SSL.OP_NO_SSLv2 | SSL.OP_NO_SSLv3)
    context.set_max_proto_version(SSL.TLS1_2_VERSION)
    return context


# Explicit TLS whose uploads lose their end as "shortening" does.
class ShorteningSecureData(Shortening, SecureData):
    pass


TLSShortening = logged(TLS_FTPHandler, "tlsshortening")
TLSShortening.certfile = certfile
TLSShortening.dtp_handler = ShorteningSecureData

Explicit.ssl_context = Implicit.ssl_context = TLSShortening.ssl_context = tls_context()

authorizer = DummyAuthorizer()
authorizer.add_user("ana", PASSWORD, root, perm="elradfmwMT")
authorizer.add_user("lector", READER_PASSWORD, root, perm="elr")
authorizer.add_anonymous(root, perm="elr")

logging.basicConfig(filename=os.environ.get("FTPLOG", os.devnull), level=logging.DEBUG if os.environ.get("FTPLOG") else logging.CRITICAL)

ioloop = IOLoop()
ports = []
for name, handler in (("plain", Plain), ("nomlsd", NoMLSD), ("explicit", Explicit), ("implicit", Implicit),
                      ("tls13", Explicit13), ("limited", Limited), ("nodot", NoDot), ("nodotnostat", NoDotNoStat),
                      ("nodotstatrefused", NoDotStatRefused), ("norename", NoRename), ("nochmod", NoChmod),
                      ("full", FullDisk),
                      ("cutting", Cutting), ("shortening", PlainShortening), ("tlsshortening", TLSShortening),
                      ("hostile", Hostile), ("behind", Behind), ("ahead", Ahead), ("hideids", HideIds),
                      ("stuck", Stuck), ("stalls", Stalls)):
    handler.authorizer = authorizer
    handler.banner = "zudezar test server"
    server = FTPServer(("127.0.0.1", 0), handler, ioloop=ioloop)
    if handler is Limited or handler is Stalls:
        server.max_cons_per_ip = 2
    ports.append("%s=%d" % (name, server.address[1]))

print("ready " + " ".join(ports), flush=True)
sys.stdout = open(os.devnull, "w")
sys.stderr = open(os.devnull, "w")


def watch_stdin():
    sys.stdin.buffer.read()
    os._exit(0)


threading.Thread(target=watch_stdin, daemon=True).start()
ioloop.loop()
