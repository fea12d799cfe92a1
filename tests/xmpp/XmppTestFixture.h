#pragma once

// What the XMPP client, messenger and local-messenger tests share: waiting, the feature
// flags, a server with the meetings service played by a component, and the service's
// side of a request.

#include "platform/foundation/Bundle.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "tests/support/xmpp/XmppComponent.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QXmppClientExtension.h>
#include <QXmppIq.h>
#include <QXmppStanza.h>
#include <QtTest>

namespace fixture {

inline const QString kMeetingsService = QStringLiteral("meetings.velmora.example");

// Whether condition holds, at once or within timeoutMs: it is checked again each time
// sender emits signal. Events run in an event loop meanwhile, which serves a chain of
// network exchanges without pauses, unlike QTest::qWaitFor.
template<typename Sender, typename Signal, typename Condition>
bool waitUntil(const Sender *sender, Signal signal, Condition condition, int timeoutMs = testsupport::kEventTimeoutMs)
{
    QSignalSpy spy(sender, signal);
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !spy.wait(int(left)))
            return condition();
    }
    return true;
}

// A resource folder whose feature-flag file enables the reconnection flag or not. A
// client reads the file once, when it is built.
class FlagFolder
{
public:
    explicit FlagFolder(bool reconnectionFlag)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("assets"));
        QFile file(m_dir.filePath(QStringLiteral("assets/featureFlags.json")));
        file.open(QIODevice::WriteOnly);
        file.write(reconnectionFlag ? R"({"featureFlags": ["PREVIEW_SCREEN", "SIGNALING_RECONNECTION"]})"
                                    : R"({"featureFlags": ["PREVIEW_SCREEN"]})");
        platform::foundation::setResourcePathOverride(m_dir.path());
    }
    ~FlagFolder() { platform::foundation::setResourcePathOverride(QString()); }

private:
    QTemporaryDir m_dir;
};

// A stanza given as its XML text, for a library client to send as it stands.
class RawStanza : public QXmppStanza
{
public:
    explicit RawStanza(const QString &xml)
        : m_xml(xml)
    {
    }
    void toXml(QXmlStreamWriter *writer) const override { writer->device()->write(m_xml.toUtf8()); }

private:
    QString m_xml;
};

// Keeps every IQ that reaches a library client. It claims those whose head (the iq's
// child) has one of the names given, so that the library answers none of them itself.
class IqTap : public QXmppClientExtension
{
    Q_OBJECT

public:
    QList<QDomElement> iqs;

    explicit IqTap(const QStringList &claimed = QStringList())
        : m_claimed(claimed)
    {
    }

    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq"))
            return false;
        iqs.append(stanza.cloneNode(true).toElement());
        Q_EMIT tapped();
        for (const QString &head : qAsConst(m_claimed)) {
            if (!stanza.firstChildElement(head).isNull())
                return true;
        }
        return false;
    }

    QDomElement withId(const QString &id) const
    {
        for (const QDomElement &iq : iqs) {
            if (iq.attribute(QStringLiteral("id")) == id)
                return iq;
        }
        return QDomElement();
    }

    // Whether condition holds, at once or once more IQs have come (within timeoutMs).
    template<typename Condition>
    bool waitUntil(Condition condition, int timeoutMs = testsupport::kEventTimeoutMs) const
    {
        return fixture::waitUntil(this, &IqTap::tapped, condition, timeoutMs);
    }

Q_SIGNALS:
    void tapped();

private:
    QStringList m_claimed;
};

// A server that hosts the meetings service as a component.
inline testsupport::ProsodyServer::Options meetingsServiceOptions()
{
    testsupport::ProsodyServer::Options options;
    options.components = QStringList{kMeetingsService};
    return options;
}

// Makes the accounts (each user's password is "<user>-secret"), starts server and, when
// given, connects service as the meetings service; false at the first failure.
inline bool startServer(testsupport::ProsodyServer &server, const QStringList &users,
                        testsupport::XmppComponent *service = nullptr)
{
    for (const QString &user : users) {
        if (!server.registerUser(user, user + QLatin1String("-secret")))
            return false;
    }
    if (!server.start()) {
        qWarning().noquote() << server.lastOutput();
        return false;
    }
    return !service || service->connectToServer(server.componentPort(), kMeetingsService, server.componentSecret());
}

// The login parameters of a messenger.
inline QJsonObject loginParams(const testsupport::ProsodyServer &server, const QString &user, const QString &password,
                               const QString &resource)
{
    using namespace corvane::SignalingDefs;
    return QJsonObject{{kXmppServerKey, QStringLiteral("127.0.0.1")},
                       {kXmppPortKey, int(server.clientPort())},
                       {kXmppNodeKey, user},
                       {kXmppDomainKey, server.domain()},
                       {kXmppResourceKey, resource},
                       {kXmppPasswordKey, password}};
}

// The request that reached the meetings service at index, once it has; null after 10 s.
inline QDomElement requestAt(const testsupport::XmppComponent &service, int index)
{
    if (!waitUntil(&service, &testsupport::XmppComponent::stanzaReceived,
                   [&] { return service.received.size() > index; }))
        return QDomElement();
    return service.received.at(index);
}

// The next request that reaches the meetings service.
inline QDomElement nextRequest(const testsupport::XmppComponent &service)
{
    return requestAt(service, service.received.size());
}

// The meetings service answers request with iq.
template<typename Iq>
bool answer(testsupport::XmppComponent &service, Iq iq, const QDomElement &request,
            QXmppIq::Type type = QXmppIq::Result)
{
    iq.setId(request.attribute(QStringLiteral("id")));
    iq.setTo(request.attribute(QStringLiteral("from")));
    iq.setType(type);
    return service.send(iq);
}

// The meetings service answers request with an error IQ holding error (XML).
inline bool answerWithError(testsupport::XmppComponent &service, const QDomElement &request, const QString &error)
{
    return service.sendXml(QStringLiteral("<iq type='error' id='%1' to='%2' from='%3'>%4</iq>")
                               .arg(request.attribute(QStringLiteral("id")), request.attribute(QStringLiteral("from")),
                                    kMeetingsService, error));
}

} // namespace fixture
