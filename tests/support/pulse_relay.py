#!/usr/bin/env python3
"""A stand-in sound server for tests: a Unix socket in front of a real PulseAudio server
that passes every request on and writes each one down, and falls silent when told to.

    pulse_relay.py <own socket path> <the server's socket path>

Standard output, one line each: "listening" once it takes clients, "connection <n>" for
each client it takes (numbered from 1), "request <n> <command>" for each request a client
sends on connection n (the native protocol's command number), "synced" in answer to
"sync". Standard input, one line each:
    silent                  from now on no request is passed on (nor answered): a new
                            client is taken but never reaches the server
    silent-at <command> <k> requests pass until the k-th one of that command from now on,
                            which goes unanswered, and so does everything after it
    delay <ms>              from now on whatever the server sends reaches its client
                            that much later, in order: each answer comes late
    sync                    takes in all that clients have sent and asked by now, then
                            says "synced"
The server's own packets still reach their clients.
"""

import os
import collections
import select
import socket
import struct
import sys
import time

DESCRIPTOR = 20
CONTROL_CHANNEL = 0xFFFFFFFF
TAG_U32 = ord('L')


class Link:
    def __init__(self, number, client, upstream):
        self.number = number
        self.client = client
        self.upstream = upstream
        self.pending = b''
        # What the server sent, held until its time: (when, bytes).
        self.held = collections.deque()


def say(line):
    sys.stdout.write(line + '\n')
    sys.stdout.flush()


def main():
    own_path, server_path = sys.argv[1], sys.argv[2]
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if os.path.exists(own_path):
        os.unlink(own_path)
    listener.bind(own_path)
    listener.listen(16)
    links = []
    silent = False
    silent_at = None  # [command, requests of it left before the silent one]
    delay = 0.0  # seconds each answer is held
    count = 0
    stdin_buffer = b''
    say('listening')

    def take_client():
        nonlocal count
        client, _ = listener.accept()
        count += 1
        upstream = None
        if not silent:
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(server_path)
        links.append(Link(count, client, upstream))
        say('connection %d' % count)

    def close(link):
        for end in (link.client, link.upstream):
            if end is not None:
                end.close()
        links.remove(link)

    def from_client(link):
        nonlocal silent, silent_at
        data = link.client.recv(65536)
        if not data:
            close(link)
            return
        link.pending += data
        while len(link.pending) >= DESCRIPTOR:
            length, channel = struct.unpack('!II', link.pending[:8])
            if len(link.pending) < DESCRIPTOR + length:
                break
            packet = link.pending[:DESCRIPTOR + length]
            link.pending = link.pending[DESCRIPTOR + length:]
            payload = packet[DESCRIPTOR:]
            if channel == CONTROL_CHANNEL and len(payload) >= 5 and payload[0] == TAG_U32:
                command = struct.unpack('!I', payload[1:5])[0]
                say('request %d %d' % (link.number, command))
                if silent_at is not None and command == silent_at[0]:
                    silent_at[1] -= 1
                    if silent_at[1] == 0:
                        silent = True
                        silent_at = None
            if not silent and link.upstream is not None:
                link.upstream.sendall(packet)

    def from_server(link):
        data = link.upstream.recv(65536)
        if not data:
            close(link)
            return
        if delay > 0 or link.held:
            link.held.append((time.monotonic() + delay, data))
        else:
            link.client.sendall(data)

    def pass_held():
        now = time.monotonic()
        for link in links:
            while link.held and link.held[0][0] <= now:
                link.client.sendall(link.held.popleft()[1])

    def next_held():
        times = [link.held[0][0] for link in links if link.held]
        return max(0.0, min(times) - time.monotonic()) if times else None

    def order(line):
        nonlocal silent, silent_at, delay
        words = line.split()
        if words == ['silent']:
            silent = True
        elif len(words) == 2 and words[0] == 'delay':
            delay = int(words[1]) / 1000.0
        elif len(words) == 3 and words[0] == 'silent-at':
            silent_at = [int(words[1]), int(words[2])]
        elif words == ['sync']:
            # Whatever is ready now was sent before the order came.
            while serve(0):
                pass
            say('synced')

    def serve(timeout):
        nonlocal stdin_buffer
        watched = [listener] + [link.client for link in links] + [link.upstream for link in links if link.upstream]
        if timeout is None:
            watched.append(sys.stdin)
            timeout = next_held()
        ready, _, _ = select.select(watched, [], [], timeout)
        pass_held()
        for end in ready:
            if end is listener:
                take_client()
            elif end is sys.stdin:
                data = os.read(sys.stdin.fileno(), 4096)
                if not data:
                    sys.exit(0)
                stdin_buffer += data
                while b'\n' in stdin_buffer:
                    line, stdin_buffer = stdin_buffer.split(b'\n', 1)
                    order(line.decode())
            else:
                for link in list(links):
                    if end is link.client:
                        from_client(link)
                    elif end is link.upstream:
                        from_server(link)
        return bool(ready)

    while True:
        serve(None)


if __name__ == '__main__':
    main()
