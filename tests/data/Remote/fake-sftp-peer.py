#!/usr/bin/env python3
# A stand-in for "ssh ... sftp" that speaks just enough SFTP version 3 for the client's tests,
# with a fault chosen by the first argument. Every file reads as the same pattern of bytes;
# writes are acknowledged and dropped. The client's own ssh arguments follow and are ignored.
# In the mode "hostile" a folder's listing misbehaves as its name says: "/endless" never ends,
# "/long-name" holds a name of 70,000 bytes, "/stalling" answers its first READDIR and then no
# more, creating the file "held" in the folder named by the third argument when it holds a reply
# back; writes to a file whose path holds "write-fails", closes of one whose path holds
# "close-fails" and renames to a path holding "rename-fails" are refused; a path holding
# "existing" is a regular file of the peer's (and posix-rename@openssh.com is offered to replace
# it), which an exclusive OPEN is refused unless the path also holds "exclusive-ignored", as any
# OPEN of a path holding "own-name-refused" is (its temporary name is taken); a temporary file
# beside a path holding "no-temporary" cannot be made; the disk of a folder holding "no-room" is
# full (statvfs@openssh.com); each OPEN, WRITE, CLOSE (of a file), RENAME (either kind) and
# REMOVE is logged to the file "requests" in that folder as its type and path.
import os, select, struct, sys, time

mode = sys.argv[1]
size = int(sys.argv[2])
out = sys.stdout.buffer
pattern = bytes((i * 7 + i // 251) % 256 for i in range(size))  # as the tests compute it


def send(payload):
    out.write(struct.pack('>I', len(payload)) + payload)
    out.flush()


def string(b):
    return struct.pack('>I', len(b)) + b


def status(rid, code, msg=b''):
    return bytes([101]) + struct.pack('>II', rid, code) + string(msg) + string(b'')


def frames():
    # Frames as they arrive; None whenever nothing more is waiting, so answers can be flushed.
    buf = b''
    while True:
        while len(buf) >= 4 and len(buf) >= 4 + struct.unpack('>I', buf[:4])[0]:
            n = struct.unpack('>I', buf[:4])[0]
            yield buf[4:4 + n]
            buf = buf[4 + n:]
        if not select.select([0], [], [], 0.02)[0]:
            yield None
        chunk = os.read(0, 1 << 20)
        if not chunk:
            return
        buf += chunk


if mode == 'stale' and not os.path.exists(sys.argv[3]):
    # The first start: an old ssh that outlives its close. It ignores SIGTERM and ends a moment
    # after its input closes, leaving its pid for the next start.
    import signal
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    with open(sys.argv[3], 'w') as f:
        f.write(str(os.getpid()))
elif mode == 'stale':
    # The next start answers the handshake only after the old one has been reaped.
    pid = int(open(sys.argv[3]).read())
    while os.path.exists('/proc/%d' % pid):
        time.sleep(0.01)
    time.sleep(0.2)
    mode = 'plain'

answered = 0
listed = False
endless = 0
opened = {}  # handle -> path, in the mode "hostile"


def log(kind, path):
    if len(sys.argv) > 3 and os.path.isdir(sys.argv[3]):
        with open(os.path.join(sys.argv[3], 'requests'), 'ab') as f:
            f.write(kind + b' ' + path + b'\n')


def strings(body, count):
    out = []
    for _ in range(count):
        n = struct.unpack('>I', body[:4])[0]
        out.append(body[4:4 + n])
        body = body[4 + n:]
    return out
pending = []
for payload in frames():
    if payload is None:
        # Nothing more is waiting: what was held back goes out last request first.
        for r in reversed(pending):
            send(r)
        pending = []
        continue
    kind = payload[0]
    if kind == 1:
        offered = (string(b'posix-rename@openssh.com') + string(b'1') + string(b'statvfs@openssh.com') + string(b'2')
                   if mode == 'hostile' else b'')
        send(bytes([2]) + struct.pack('>I', 3) + offered)
        continue
    rid = struct.unpack('>I', payload[1:5])[0]
    body = payload[5:]
    if mode == 'oversize':
        out.write(struct.pack('>I', 0xFFFFFFF0) + b'x' * 64)
        out.flush()
        continue
    if kind == 3 and mode != 'hostile':  # OPEN
        reply = bytes([102]) + struct.pack('>I', rid) + string(b'h')
    elif kind == 5 and mode == 'wrongtype':  # READ answered with attributes
        reply = bytes([105]) + struct.pack('>II', rid, 0)
    elif kind == 5:  # READ
        hlen = struct.unpack('>I', body[0:4])[0]
        offset, length = struct.unpack('>QI', body[4 + hlen:16 + hlen])
        if mode.startswith('cap16k'):
            length = min(length, 16384)
        if mode == 'exit' and answered >= 3:
            # The last line reaches the client in two pieces that split the "ñ".
            err = sys.stderr.buffer
            err.write(b'first line\nse fue el servidor, a\xc3')
            err.flush()
            time.sleep(0.05)
            err.write(b'\xb1o raro\n')
            err.flush()
            sys.exit(3)
        if offset >= size:
            reply = status(rid, 1, b'EOF')
        else:
            answered += 1
            reply = bytes([103]) + struct.pack('>I', rid) + string(pattern[offset:offset + length])
    elif kind == 8 and not mode.endswith('-unsized'):  # FSTAT: the size alone
        reply = bytes([105]) + struct.pack('>IIQ', rid, 1, size)
    elif kind == 7 and mode == 'hostile' and b'existing' in strings(body, 1)[0]:  # LSTAT: owner and mode
        reply = bytes([105]) + struct.pack('>IIIII', rid, 2 | 4, 1000, 1000, 0o100644)
    elif kind == 7 or kind == 17:  # LSTAT, STAT
        reply = status(rid, 2, b'No such file')
    elif kind == 3 and mode == 'hostile':  # OPEN: a handle of its own for each path
        path = strings(body, 1)[0]
        flags = struct.unpack('>I', body[4 + len(path):8 + len(path)])[0]
        log(b'OPEN', path)
        temporary = b'.zudezar-' in path
        if (b'existing' in path and not temporary and flags & 0x20 and b'exclusive-ignored' not in path) or (b'own-name-refused' in path and not temporary):
            reply = status(rid, 4, b'refused')
        elif temporary and b'no-temporary' in path:
            reply = status(rid, 3, b'Permission denied')
        else:
            handle = b'F%d' % len(opened)
            opened[handle] = path
            reply = bytes([102]) + struct.pack('>I', rid) + string(handle)
    elif kind == 4 and mode == 'hostile' and strings(body, 1)[0] not in opened:  # CLOSE of a folder's handle
        reply = status(rid, 0)
    elif kind in (4, 6) and mode == 'hostile':  # CLOSE, WRITE
        path = opened.get(strings(body, 1)[0], b'?')
        log(b'CLOSE' if kind == 4 else b'WRITE', path)
        if kind == 6 and b'write-fails' in path:
            reply = status(rid, 4, b'disk full')
        elif kind == 4 and b'close-fails' in path:
            reply = status(rid, 4, b'quota exceeded')
        else:
            reply = status(rid, 0)
    elif kind == 200 and mode == 'hostile' and strings(body, 1)[0] == b'statvfs@openssh.com':
        # A folder whose path holds "no-room" has none left; others have plenty.
        folder = strings(body, 2)[1]
        available = 0 if b'no-room' in folder else 1 << 30
        reply = bytes([201]) + struct.pack('>I', rid) + struct.pack('>QQQQQQQQQQQ', 4096, 4096, 1 << 31, available, available, 1000, 1000, 1000, 1, 0, 255)
    elif (kind == 18 or kind == 200) and mode == 'hostile':  # RENAME, posix-rename
        old, new = strings(body, 2) if kind == 18 else strings(body, 3)[1:]
        log(b'RENAME', old + b' ' + new)
        reply = status(rid, 4, b'rename refused') if b'rename-fails' in new else status(rid, 0)
    elif kind == 13 and mode == 'hostile':  # REMOVE
        log(b'REMOVE', strings(body, 1)[0])
        reply = status(rid, 0)
    elif kind == 11 and mode == 'hostile':  # OPENDIR: the handle is the folder's path
        reply = bytes([102]) + struct.pack('>I', rid) + string(body[4:4 + struct.unpack('>I', body[:4])[0]])
    elif kind == 12 and mode == 'hostile':  # READDIR
        folder = body[4:4 + struct.unpack('>I', body[:4])[0]]
        names = []
        if folder == b'/endless':
            names = [b'f%d' % (endless + i) for i in range(100)]
            endless += 100
        elif folder == b'/long-name':
            names = [b'n' * 70000]
        elif folder == b'/stalling' and not listed:
            listed = True
            names = [b'first']
        elif folder == b'/stalling':
            open(os.path.join(sys.argv[3], 'held'), 'w').close()
            continue
        if not names:
            reply = status(rid, 1, b'EOF')
        else:
            reply = bytes([104]) + struct.pack('>II', rid, len(names))
            for n in names:
                reply += string(n) + string(b'-rw-r--r-- 1 u g 0 Jan 1 00:00 ' + n) + struct.pack('>I', 0)
    elif kind == 11:  # OPENDIR
        reply = bytes([102]) + struct.pack('>I', rid) + string(b'd')
    elif kind == 12 and not listed:  # READDIR: names a careless client would follow out of the folder
        listed = True
        names = [b'ok.txt', b'a/b', b'', b'x\0y', b'.', b'..', b'caf\xe9', b'../up']
        reply = bytes([104]) + struct.pack('>II', rid, len(names))
        for n in names:
            reply += string(n) + string(b'-rw-r--r-- 1 u g 0 Jan 1 00:00 ' + n) + struct.pack('>I', 0)
    elif kind == 12:
        reply = status(rid, 1, b'EOF')
    elif mode == 'wrongtype' and kind == 6:  # WRITE answered with a handle
        reply = bytes([102]) + struct.pack('>I', rid) + string(b'h')
    elif mode == 'wrongtype' and kind == 14:  # MKDIR answered with names
        reply = bytes([104]) + struct.pack('>II', rid, 0)
    else:
        reply = status(rid, 0)
    if mode == 'reverse':
        pending.append(reply)
    else:
        send(reply)

if mode == 'stale':
    time.sleep(0.3)
    sys.exit(1)
