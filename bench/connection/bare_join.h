#pragma once

// The join's work done by the bare libraries, for the join benchmark's baseline: a
// secure WebSocket (Qt's, on loopback, with the receiver's test certificate) carries
// the offer, the answer and the candidates between two peer connections of the WebRTC
// library's own native API; the receiver's end sends one video track of one colour,
// the client's end decodes its first frame. Nothing of the client takes part.

#include <QHostAddress>

#include <memory>

namespace benchjoin {

class BareLibrary;

// The library's own peer connection factory (its built-in codecs, its test audio
// module, its network manager with loopback allowed) on three threads of its own. Made
// after the WebRTC core (which initialises the library's TLS) and deleted before it stops.
class BareJoin
{
public:
    BareJoin();
    ~BareJoin();

    BareJoin(const BareJoin &) = delete;
    BareJoin &operator=(const BareJoin &) = delete;

    bool isReady() const;
    // Seconds from opening the WebSocket to address (a free port) to the first frame
    // decoded at the client's end, the client trusting the receiver's pinned certificate;
    // negative when it did not get there within timeoutMs.
    double round(const QHostAddress &address, int timeoutMs);

private:
    std::unique_ptr<BareLibrary> m_library;
};

} // namespace benchjoin
