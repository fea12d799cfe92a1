/*
 * Crosses the signals of two peers over queued connections, so a peer handles a description or
 * candidate after the other's emit has returned.
 */
#include "tests/support/webrtc/LinkedPeers.h"

namespace testsupport {

namespace {

void relay(radov::Peer &from, radov::Peer &to)
{
    // The target is the context object, so the connection ends with it and the captured reference
    // is not used afterwards.
    QObject::connect(&from, &radov::Peer::sdpCreated, &to,
                     [&to](const QString &type, const QString &sdp) { to.setSessionDescription(type, sdp); },
                     Qt::QueuedConnection);
    QObject::connect(&from, &radov::Peer::iceAdded, &to,
                     [&to](const QString &mid, int index, const QString &candidate) {
                         to.addIceCandidate(mid, index, candidate);
                     },
                     Qt::QueuedConnection);
}

} // namespace

LinkedPeers::LinkedPeers()
{
    relay(offerer, answerer);
    relay(answerer, offerer);
}

} // namespace testsupport
