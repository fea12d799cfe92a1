/*
 * Stands in for the messenger by recording calls in memory and answering with preset results.
 * Outgoing values pass through send() into one list, which the query methods filter and
 * waitForSent() watches through sentRecorded(). Incoming traffic goes the other way: receive()
 * emits received() directly to whatever is connected. All of this state sits in a single
 * process-wide object, so it carries over between tests until reset() is called.
 */
#include "tests/support/messenger/RecordingMessenger.h"

#include "xmpp/signaling/SignalingDefs.h"

#include <QSignalSpy>
#include <QTest>

namespace corvane {

// Defines the base class's static function, so a program can link only one implementation of it.
ClientMessenger *ClientMessenger::instance()
{
    return testsupport::RecordingMessenger::instance();
}

} // namespace corvane

namespace testsupport {

using namespace corvane::SignalingDefs;

RecordingMessenger *RecordingMessenger::instance()
{
    static RecordingMessenger messenger;
    return &messenger;
}

void RecordingMessenger::reset()
{
    // Signal connections survive a reset; only records, answers and identity go back to their
    // initial values.
    m_sent.clear();
    initializeCalls.clear();
    logoutCalls = 0;
    reconnectEnabledCalls.clear();
    receiverJidRequests.clear();
    joinLobbyCalls.clear();
    exitLobbyCalls.clear();
    flushCalls.clear();
    m_sendResult = true;
    m_requestResult = true;
    m_initializeResult = true;
    m_clientId.clear();
    m_channel.clear();
    m_receiverJid.clear();
    m_socketPeerAddress.clear();
    m_reconnectEnabled = false;
}

QList<QJsonObject> RecordingMessenger::sent() const
{
    QList<QJsonObject> objects;
    for (const QJsonValue &value : m_sent) {
        // Values that are not objects are skipped, so positions here can differ from those in
        // m_sent.
        if (value.isObject())
            objects.append(value.toObject());
    }
    return objects;
}

QStringList RecordingMessenger::sentSubjects() const
{
    QStringList subjects;
    for (const QJsonObject &message : sent())
        subjects.append(message.value(kSubjectKey).toString());
    return subjects;
}

QJsonObject RecordingMessenger::lastSent(const QString &subject) const
{
    const QList<QJsonObject> objects = sent();
    for (auto message = objects.crbegin(); message != objects.crend(); ++message) {
        if (message->value(kSubjectKey).toString() == subject)
            return *message;
    }
    return QJsonObject();
}

QList<QJsonValue> RecordingMessenger::takeSent()
{
    QList<QJsonValue> values;
    // Counting starts again from zero: after three values are taken, waitForSent(1) waits for a
    // fourth.
    values.swap(m_sent);
    return values;
}

bool RecordingMessenger::waitForSent(int count, int timeoutMs)
{
    QSignalSpy spy(this, &RecordingMessenger::sentRecorded);
    QDeadlineTimer deadline(timeoutMs);
    // count is compared with the whole list, so with two values already recorded a wait for 2
    // returns at once.
    while (m_sent.size() < count) {
        // Each wait gets only the time that remains, so several signals cannot stretch the total
        // beyond timeoutMs.
        if (deadline.hasExpired() || !spy.wait(int(deadline.remainingTime())))
            return m_sent.size() >= count;
    }
    return true;
}

void RecordingMessenger::receive(const QJsonValue &message)
{
    Q_EMIT received(message);
}

void RecordingMessenger::receiveFrom(const QString &sender, QJsonObject message)
{
    for (const QString &key : {kFromKey, kSourceKey}) {
        // A key that is present keeps its value, even an empty one, so a test can send a
        // deliberately odd address.
        if (!message.contains(key))
            message.insert(key, sender);
    }
    for (const QString &key : {kToKey, kDestinationKey}) {
        if (!message.contains(key))
            message.insert(key, m_clientId);
    }
    receive(message);
}

bool RecordingMessenger::initialize(const QJsonObject &params)
{
    initializeCalls.append(params);
    return m_initializeResult;
}

bool RecordingMessenger::logout()
{
    ++logoutCalls;
    return true;
}

void RecordingMessenger::setClientId(const QString &id)
{
    m_clientId = id;
}

bool RecordingMessenger::send(const QJsonValue &message)
{
    // Recorded before the signal, so a directly connected slot finds the value in the list; the
    // result is read afterwards, so that slot can still change the answer to this send.
    m_sent.append(message);
    Q_EMIT sentRecorded();
    return m_sendResult;
}

bool RecordingMessenger::requestReceiverJid(const QString &meetingId)
{
    receiverJidRequests.append(meetingId);
    return m_requestResult;
}

bool RecordingMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    joinLobbyCalls.append({meetingId, branding, name});
    return m_requestResult;
}

bool RecordingMessenger::exitLobby(const QString &meetingId)
{
    exitLobbyCalls.append(meetingId);
    return m_requestResult;
}

void RecordingMessenger::setChannel(const QString &channel)
{
    m_channel = channel;
}

QString RecordingMessenger::socketPeerAddress()
{
    return m_socketPeerAddress;
}

void RecordingMessenger::setReconnectEnabled(bool enabled)
{
    m_reconnectEnabled = enabled;
    reconnectEnabledCalls.append(enabled);
}

void RecordingMessenger::flush()
{
    // Counts what m_sent holds now: two sends and a flush record 2, but 0 if takeSent() came in
    // between.
    flushCalls.append(m_sent.size());
}

} // namespace testsupport
