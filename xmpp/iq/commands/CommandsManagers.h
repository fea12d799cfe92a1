#pragma once

// Client extensions that claim the incoming receiver-device commands and hand each on
// as a typed signal. They judge a stanza by its shape alone: neither the IQ type nor
// the sender is looked at here, and nothing is answered. Whoever handles the signals
// decides which senders may command the device.

#include "xmpp/iq/commands/DeviceInfoIqs.h"
#include "xmpp/iq/commands/PairingIqs.h"
#include "xmpp/iq/commands/RebootUpdateIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmppClientExtension.h>

namespace xmpp::iq {

class XMPPLumiskManager : public QXmppClientExtension
{
public:
    // The commands namespace.
    QStringList discoveryFeatures() const override;

protected:
    // Claims an "iq" stanza that test accepts and emits signal with the parsed member. Every
    // member's test begins with the family test, which turns other stanzas away first.
    template<typename Manager, typename Iq>
    bool claim(const QDomElement &stanza, bool (*test)(const QDomElement &), void (Manager::*signal)(const Iq &))
    {
        const auto emitSignal = [this, signal](const Iq &iq) { Q_EMIT (static_cast<Manager *>(this)->*signal)(iq); };
        return isIqElement(stanza) && LumiskIq::isLumiskIq(stanza) && takeIq<Iq>(stanza, test, emitSignal);
    }
};

class AddDeviceRequestManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void addDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq);
};

class AddDeviceConfirmationManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void addDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq);
};

class RebootManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void rebootIqReceived(const xmpp::iq::RebootIq &iq);
};

class UpdateManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void updateIqReceived(const xmpp::iq::UpdateIq &iq);
};

class GetDeviceInfoRequestManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void getDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq);
};

class SetDeviceInfoRequestManager : public XMPPLumiskManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override;

Q_SIGNALS:
    void setDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq);
};

} // namespace xmpp::iq
