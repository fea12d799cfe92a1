#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

// Interface of the XMPP-side messengers that the local messenger creates and drives.
// The operations are slots so that they can also be invoked by name, with the default
// arguments shown.
class MessengerInterface : public QObject
{
    Q_OBJECT

public:
    explicit MessengerInterface(QObject *parent = nullptr);
    ~MessengerInterface() override;

public Q_SLOTS:
    virtual bool initialize(const QJsonObject &params, bool localConnection = false) = 0;
    virtual bool logout() = 0;
    virtual bool send(const QJsonValue &message) = 0;
    // Does nothing.
    virtual void setChannel(const QString &channel);
    // Not supported here: false.
    virtual bool requestReceiverJid(const QString &meetingId);
    // Not supported here: false.
    virtual bool terminate(const QString &meetingID = QString());
    // Does nothing.
    virtual void setPresenceAttributes(const QString &versionTag, const QString &status,
                                       const QString &receiverPlatform, int attendantsConnected);
    // Unknown here: the empty string.
    virtual QString getClientIP(QString uid);
    // Does nothing.
    virtual void publishVelmoraService();

Q_SIGNALS:
    void received(const QJsonValue &message);
    void negotiate(const QJsonValue &message);
    void mediaAction(const QJsonValue &message);
    void connected();
    void userDisconnected(const QString &id);
};
