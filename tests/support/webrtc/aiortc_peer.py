#!/usr/bin/python3
"""The far end of a call played by aiortc, for interoperability tests.

Signalling is one JSON object per line: the messages of the call arrive on standard
input and the answers leave on standard output ("ready" first). It answers an
invitation with an acceptance, an offer with an answer (its candidates inside), adds the
candidates it is sent, and sends every data-channel message back unchanged (a mirror:
the wrapper reads its own framed messages back). "stall" stops the media link: every
datagram of the connection, in or out, is dropped until it is told to flow again.
It offers 127.0.0.1 as its only address, since tests run with loopback alone.
"""

import asyncio
import json
import sys

import aioice.ice
from aiortc import RTCPeerConnection, RTCSessionDescription
from aiortc.sdp import candidate_from_sdp

aioice.ice.get_host_addresses = lambda use_ipv4, use_ipv6: ["127.0.0.1"]

stalled = False
_received = aioice.ice.StunProtocol.datagram_received
_send_data = aioice.ice.StunProtocol.send_data
_send_stun = aioice.ice.StunProtocol.send_stun


def datagram_received(self, data, addr):
    if not stalled:
        _received(self, data, addr)


async def send_data(self, data, addr):
    if not stalled:
        await _send_data(self, data, addr)


def send_stun(self, message, addr):
    if not stalled:
        _send_stun(self, message, addr)


aioice.ice.StunProtocol.datagram_received = datagram_received
aioice.ice.StunProtocol.send_data = send_data
aioice.ice.StunProtocol.send_stun = send_stun


def say(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


async def main():
    global stalled
    pc = RTCPeerConnection()
    call_id = None

    @pc.on("connectionstatechange")
    async def on_state():
        say({"type": "state", "state": pc.connectionState})

    @pc.on("datachannel")
    def on_channel(channel):
        say({"type": "datachannel", "label": channel.label})

        @channel.on("message")
        def on_message(message):
            channel.send(message)

    loop = asyncio.get_running_loop()
    reader = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    say({"type": "ready"})

    while True:
        line = await reader.readline()
        if not line:
            break
        message = json.loads(line)
        kind = message.get("type")
        if kind == "callUp":
            call_id = message["callId"]
            say({"type": "acceptCall", "callId": call_id})
        elif kind == "sdp" and message["sdpType"] == "offer":
            await pc.setRemoteDescription(RTCSessionDescription(sdp=message["sdp"], type="offer"))
            await pc.setLocalDescription(await pc.createAnswer())
            say({"type": "sdp", "callId": call_id, "sdpType": "answer", "sdp": pc.localDescription.sdp})
        elif kind == "ice":
            text = message["candidate"]
            if message["index"] < 0 or not text:
                continue
            candidate = candidate_from_sdp(text.split(":", 1)[1] if text.startswith("candidate:") else text)
            candidate.sdpMid = message["mid"]
            candidate.sdpMLineIndex = message["index"]
            await pc.addIceCandidate(candidate)
        elif kind == "stall":
            stalled = message["on"]
            say({"type": "stall", "on": stalled})
        elif kind == "hangUp":
            await pc.close()
            say({"type": "closed"})
        elif kind == "quit":
            break
    await pc.close()


asyncio.run(main())
