#include "radov/src/Peer.h"

#include <QDebug>

namespace radov {

Peer::Peer(const PeerConfig &config, const IceServers &iceServers, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_iceServers(iceServers)
{
}

PeerConfig Peer::config() const
{
    return m_config;
}

void Peer::actions(QList<PeerAction *> actions)
{
    // Without a peer connection no action changes a track, so no offer follows.
    Q_UNUSED(actions)
    qDebug() << "Did not create offer.";
}

} // namespace radov
