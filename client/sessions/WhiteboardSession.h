#pragma once

#include "client/sessions/Session.h"

namespace corvane {

// A whiteboard participant of the meeting. It describes itself to the signalling with
// a node built from its fields each time, not with the node it was given; its media
// operations are those of the plain session.
class WhiteboardSession : public Session
{
public:
    // This client's own whiteboard: a new braced uid, "Whiteboard", the primary screen's
    // size, Connected at once.
    explicit WhiteboardSession(QObject *parent = nullptr);
    // A whiteboard listed by the meeting; everything comes from the node.
    WhiteboardSession(const QJsonObject &node, QObject *parent = nullptr);

    QJsonObject jsonNode() const override;
};

} // namespace corvane
