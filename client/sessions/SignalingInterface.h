#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

namespace corvane {

// Base of every object that acts on meeting signalling messages. A dispatcher connects
// the messenger's received() to onReceived() and keeps a table from message subject to
// one of its own methods; each message runs the method of its subject, and subjects
// not in the table are ignored without a word. Every live dispatcher sees every
// message, so each one keeps only the subjects it acts on.
//
// A subclass registers its methods in loadMessageHandlers(), converted to Handler:
//   m_handlers.insert(SignalingDefs::kConnect, static_cast<Handler>(&Mine::onConnect));
//
// Main thread only.
class SignalingInterface : public QObject
{
public:
    using Handler = void (SignalingInterface::*)(const QJsonObject &message);

    explicit SignalingInterface(QObject *parent = nullptr);
    ~SignalingInterface() override;

    // Hands one message to the transport; true when the transport took it.
    virtual bool send(const QJsonObject &message) = 0;
    // Fills the handler table; called once, at the end of the subclass's constructor.
    virtual void loadMessageHandlers() = 0;

    // Runs the handler of the message's "subject" (exact, case-sensitive) with the
    // message, inside the caller's emission. A value that is not an object, or has no
    // text subject, matches nothing.
    void onReceived(const QJsonValue &message);

protected:
    // Subject to handler; a subject inserted again keeps the last handler.
    QMap<QString, Handler> m_handlers;
};

} // namespace corvane
