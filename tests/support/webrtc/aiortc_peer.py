#!/usr/bin/python3
"""The far end of a call played by aiortc, for interoperability tests.

Signalling is one JSON object per line: the messages of the call arrive on standard
input and the answers leave on standard output ("ready" first). It answers an
invitation with an acceptance, an offer with an answer (its candidates inside), adds the
candidates it is sent, and sends every data-channel message back unchanged (a mirror:
the wrapper reads its own framed messages back). "stall" stops the media link: every
datagram of the connection, in or out, is dropped until it is told to flow again; with
"refuse" the link's checks are answered with an error (400) instead, as an agent that
takes them for none of its own does, and everything else is dropped. It offers
127.0.0.1 as its only address, since tests run with loopback alone.

An offer with ICE credentials of its own (an ICE restart) has its checks taken with the
new credentials from then on ("restart" is said); the far end's own credentials and
candidates stay as they were, since aiortc's agent keeps them. A check with credentials
other than the ones taken (a restart's, come before its offer) is left unanswered.

"video" makes it send a small moving picture on the video section of the next offer
(announced with "trackUuid" before the answer), its RTP timeline starting at the given
"origin". "timeline" moves that timeline by "shift" ticks of 90 kHz from the next frame
on, as a sender that restarts its timeline does. Once the link flows again after a stall,
"sent" says when 60 more frames of the picture have gone out.
"""

import asyncio
import json
import re
import sys

import aioice.ice
import aiortc.rtcrtpsender
import av
from aiortc import RTCPeerConnection, RTCSessionDescription, VideoStreamTrack
from aiortc.sdp import candidate_from_sdp

aioice.ice.get_host_addresses = lambda use_ipv4, use_ipv6: ["127.0.0.1"]

stalled = False
refusing = False
_received = aioice.ice.StunProtocol.datagram_received
_send_data = aioice.ice.StunProtocol.send_data
_send_stun = aioice.ice.StunProtocol.send_stun


def refuse(self, data, addr):
    try:
        message = aioice.stun.parse_message(data)
    except ValueError:
        return
    if message.message_method != aioice.stun.Method.BINDING or message.message_class != aioice.stun.Class.REQUEST:
        return
    response = aioice.stun.Message(
        message_method=message.message_method,
        message_class=aioice.stun.Class.ERROR,
        transaction_id=message.transaction_id,
    )
    response.attributes["ERROR-CODE"] = (400, "Bad Request")
    response.add_message_integrity(self.receiver.local_password.encode("utf8"))
    self.transport.sendto(bytes(response), addr)


def for_other_credentials(self, data):
    """Whether data is a check with credentials of the client other than the ones taken.

    An ICE restart's checks begin as soon as the client has its offer, so on a loaded
    machine they can come before the offer has been read here. The agent would refuse
    them (it compares the whole USERNAME), and a refused check fails the client's
    restarted link at once, as if the far end had refused it for good. Dropped instead,
    such a check is sent again, and a retransmission after the offer is taken is
    answered. Checks of the link before the restart are dropped the same way."""
    connection = self.receiver
    # Only STUN messages start with two zero bits.
    if connection is None or connection.remote_username is None or len(data) < 20 or data[0] > 1:
        return False
    try:
        message = aioice.stun.parse_message(data)
    except ValueError:
        return False
    if message.message_method != aioice.stun.Method.BINDING or message.message_class != aioice.stun.Class.REQUEST:
        return False
    local, _, remote = message.attributes.get("USERNAME", "").partition(":")
    return local == connection.local_username and remote != connection.remote_username


def datagram_received(self, data, addr):
    if not stalled:
        if not for_other_credentials(self, data):
            _received(self, data, addr)
    elif refusing and self.transport is not None:
        refuse(self, data, addr)


async def send_data(self, data, addr):
    if not stalled:
        await _send_data(self, data, addr)


def send_stun(self, message, addr):
    if not stalled:
        _send_stun(self, message, addr)


aioice.ice.StunProtocol.datagram_received = datagram_received
aioice.ice.StunProtocol.send_data = send_data
aioice.ice.StunProtocol.send_stun = send_stun

# The video timeline: where it starts, and how far it has been moved since.
timeline_origin = None
timeline_shift = 0
# Frames of the picture sent since the link last flowed again; None before a stall ended.
sent_since_flow = None
_random32 = aiortc.rtcrtpsender.random32
_next_encoded_frame = aiortc.rtcrtpsender.RTCRtpSender._next_encoded_frame


def random32():
    # The sender draws its timeline's origin with this once it starts sending; its media
    # and retransmission streams' SSRCs are drawn with it too, and must stay apart (one
    # SSRC for both has SRTP refuse the first retransmission and end the sending).
    if timeline_origin is None or sys._getframe(1).f_code.co_name != "_run_rtp":
        return _random32()
    return timeline_origin


async def next_encoded_frame(self, codec):
    global sent_since_flow
    frame = await _next_encoded_frame(self, codec)
    if self.kind == "video":
        frame.timestamp = (frame.timestamp + timeline_shift) % (1 << 32)
        if sent_since_flow is not None:
            sent_since_flow += 1
            if sent_since_flow == 60:
                say({"type": "sent", "frames": sent_since_flow})
    return frame


aiortc.rtcrtpsender.random32 = random32
aiortc.rtcrtpsender.RTCRtpSender._next_encoded_frame = next_encoded_frame


class Picture(VideoStreamTrack):
    """160 x 120 at 30 frames a second, its brightness moving so that each frame codes."""

    async def recv(self):
        pts, time_base = await self.next_timestamp()
        frame = av.VideoFrame(width=160, height=120, format="yuv420p")
        level = 16 + (pts // 3000) % 200
        for index, plane in enumerate(frame.planes):
            plane.update(bytes([level if index == 0 else 128]) * plane.buffer_size)
        frame.pts = pts
        frame.time_base = time_base
        return frame


def ice_connections(pc):
    """The agents of the connection's ICE transports (one when bundled)."""
    transports = [t.receiver.transport for t in pc.getTransceivers() if t.receiver.transport]
    if pc.sctp is not None:
        transports.append(pc.sctp.transport)
    connections = []
    for dtls in transports:
        connection = dtls.transport.iceGatherer._connection
        if connection not in connections:
            connections.append(connection)
    return connections


def take_restart(pc, sdp):
    """Takes the offer's ICE credentials when they are new; True when they were."""
    ufrag = re.search(r"^a=ice-ufrag:(\S+)", sdp, re.M)
    pwd = re.search(r"^a=ice-pwd:(\S+)", sdp, re.M)
    if not ufrag or not pwd:
        return False
    restarted = False
    for connection in ice_connections(pc):
        if connection.remote_username is not None and connection.remote_username != ufrag.group(1):
            connection.remote_username = ufrag.group(1)
            connection.remote_password = pwd.group(1)
            restarted = True
    return restarted


def say(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


async def main():
    global stalled, refusing, timeline_origin, timeline_shift, sent_since_flow
    pc = RTCPeerConnection()
    call_id = None
    picture = None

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
            restarted = take_restart(pc, message["sdp"])
            await pc.setRemoteDescription(RTCSessionDescription(sdp=message["sdp"], type="offer"))
            if restarted:
                say({"type": "restart"})
            if picture is not None and not any(s.track for s in pc.getSenders()) and any(
                t.kind == "video" for t in pc.getTransceivers()
            ):
                sender = pc.addTrack(picture)
                say({"type": "trackUuid", "callId": call_id, "id": "screen", "uuid": picture.id,
                     "mediaStreamId": sender._stream_id})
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
        elif kind == "video":
            timeline_origin = int(message["origin"]) % (1 << 32)
            picture = Picture()
            say({"type": "video"})
        elif kind == "timeline":
            timeline_shift += int(message["shift"])
            say({"type": "timeline", "shift": timeline_shift})
        elif kind == "stall":
            stalled = message["on"]
            refusing = stalled and bool(message.get("refuse"))
            sent_since_flow = None if stalled else 0
            say({"type": "stall", "on": stalled, "refuse": refusing})
        elif kind == "hangUp":
            await pc.close()
            say({"type": "closed"})
        elif kind == "quit":
            break
    await pc.close()


asyncio.run(main())
