#!/usr/bin/env python3
"""Sends loopback audio records to 127.0.0.1:PORT the way the virtual audio device does
(AES-128-CBC whose chain runs on from record to record, trailer "end", under the user's
loopback key: the one in --key-file when that file is there, else the built-in one),
shaped by a scenario. Prints one line per record the receiver is to deliver: "<length>
<hex payload>", then "sent" once everything is on its way."""

import argparse
import os
import random
import socket
import struct
import sys
import time

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

BUILT_IN_KEY = b"Hv7Qe2Lp9Xs4Kd\r\n"
TRAILER = b"end"
# The first payload seed whose record, after record 0 under the built-in key, has "end"
# in its ciphertext (found once, so the search is short).
TRAILER_INSIDE_SEED = 37783
# Some other user's key.
FOREIGN_KEY = bytes(range(16, 32))


class Writer:
    def __init__(self, key, chain=bytes(16)):
        self.key = key
        self.chain = chain

    def encrypt(self, record):
        padder = padding.PKCS7(128).padder()
        data = padder.update(record) + padder.finalize()
        encryptor = Cipher(algorithms.AES(self.key), modes.CBC(self.chain)).encryptor()
        ciphertext = encryptor.update(data) + encryptor.finalize()
        self.chain = ciphertext[-16:]
        return ciphertext


def record(payload, rate=44100, channels=2, length=None):
    length = len(payload) if length is None else length
    return struct.pack("<III", rate, channels, length) + payload + bytes(512 - len(payload))


def payload_of(index, length=512):
    return bytes((index * 31 + k * 7) % 256 for k in range(length))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario")
    parser.add_argument("--port", type=int, default=32100)
    parser.add_argument("--key-file", default="")
    args = parser.parse_args()
    key = BUILT_IN_KEY
    if args.key_file and os.path.exists(args.key_file):
        with open(args.key_file) as key_file:
            key = bytes.fromhex(key_file.read().strip())
    writer = Writer(key)
    datagrams = []
    expected = []

    def good(index, length=512):
        payload = payload_of(index, length)
        expected.append(payload)
        return writer.encrypt(record(payload)) + TRAILER

    scenario = args.scenario
    if scenario == "one-per-datagram":
        datagrams = [good(i, 512 - i * 100) for i in range(5)]
    elif scenario.startswith("burst-"):
        # Full records, as a playing device sends them.
        datagrams = [good(i) for i in range(int(scenario[len("burst-"):]))]
    elif scenario == "split":
        for i in range(4):
            whole = good(i)
            datagrams += [whole[:200], whole[200:529], whole[529:]]
    elif scenario == "merged":
        records = [good(i) for i in range(6)]
        datagrams = [records[0] + records[1], records[2] + records[3] + records[4], records[5]]
    elif scenario == "bad-headers":
        # Each one chains like any record; the receiver drops it and keeps in step.
        bad = [
            record(payload_of(0), channels=3),
            record(payload_of(0), channels=0),
            record(payload_of(0), rate=0),
            record(payload_of(0), rate=48000),
            record(payload_of(0), length=513),
        ]
        datagrams = [good(0)]
        for plaintext in bad:
            datagrams.append(writer.encrypt(plaintext) + TRAILER)
            datagrams.append(good(len(expected)))
    elif scenario == "foreign-chain":
        # A writer whose chain did not start from zero: its first record is lost to the
        # receiver, the next ones arrive.
        writer.chain = bytes(range(1, 17))
        datagrams = [writer.encrypt(record(payload_of(99))) + TRAILER] + [good(i) for i in range(3)]
    elif scenario == "foreign-key":
        # Another user's records, then this user's: the first of those decrypts against
        # the foreign chain and is lost, the next ones arrive.
        foreign = Writer(FOREIGN_KEY)
        datagrams = [foreign.encrypt(record(payload_of(80 + i))) + TRAILER for i in range(20)]
        datagrams.append(writer.encrypt(record(payload_of(99))) + TRAILER)
        datagrams += [good(i) for i in range(3)]
    elif scenario == "garbage":
        # Bytes that are no record (without a trailer in them), then records. The first
        # record after them is taken for garbage too, which leaves the receiver's chain
        # behind, so the next one is dropped as well; from then on the two are in step.
        datagrams = [b"x" * 700, b"x" * 17]
        for lost in range(2):
            datagrams.append(writer.encrypt(record(payload_of(90 + lost))) + TRAILER)
        datagrams += [good(i) for i in range(3)]
    elif scenario == "trailer-inside":
        # A record whose ciphertext holds "end" is still taken whole.
        datagrams = [good(0)]
        trial_seed = TRAILER_INSIDE_SEED
        while True:
            payload = random.Random(trial_seed).randbytes(512)
            trial_seed += 1
            trial = Writer(key, writer.chain).encrypt(record(payload))
            if TRAILER in trial:
                expected.append(payload)
                datagrams.append(writer.encrypt(record(payload)) + TRAILER)
                break
        datagrams.append(good(len(expected)))
    else:
        print("unknown scenario", file=sys.stderr)
        return 2

    for payload in expected:
        print(len(payload), payload.hex())
    sys.stdout.flush()
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for datagram in datagrams:
        sock.sendto(datagram, ("127.0.0.1", args.port))
        # About the pace of a playing device (128 frames a record is 2.9 ms), so the
        # receiver's socket buffer never overflows.
        time.sleep(0.001)
    print("sent")
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
