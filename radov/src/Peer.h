#pragma once

#include "radov/src/IceServers.h"
#include "radov/src/PeerConfig.h"

#include <QList>
#include <QObject>

namespace radov {

class PeerAction;

// One WebRTC peer connection of a call. So far it holds what the call's action executor
// drives; the peer connection itself arrives with the WebRTC core.
class Peer : public QObject
{
    Q_OBJECT

public:
    Peer(const PeerConfig &config, const IceServers &iceServers, QObject *parent = nullptr);

    PeerConfig config() const;

    // Applies a batch of queued changes in order, skipping null entries, with one offer
    // when any of them changed a track. Runs on the call's action thread; the actions
    // stay the caller's.
    virtual void actions(QList<PeerAction *> actions);

private:
    PeerConfig m_config;
    IceServers m_iceServers;
};

} // namespace radov
