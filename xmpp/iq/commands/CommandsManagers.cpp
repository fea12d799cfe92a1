#include "xmpp/iq/commands/CommandsManagers.h"

#include "xmpp/iq/common/IqXml.h"

namespace xmpp::iq {

namespace {
// The signals' argument types, registered once with the meta-type system.
const int kMetaTypes[] = {
    qRegisterMetaType<AddDeviceRequestIq>(),     qRegisterMetaType<AddDeviceConfirmationIq>(),
    qRegisterMetaType<RebootIq>(),               qRegisterMetaType<UpdateIq>(),
    qRegisterMetaType<GetDeviceInfoRequestIq>(), qRegisterMetaType<SetDeviceInfoRequestIq>(),
};
} // namespace

QStringList XMPPLumiskManager::discoveryFeatures() const
{
    return {LumiskIq::NAMESPACE_VALUE};
}

bool AddDeviceRequestManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<AddDeviceRequestIq>(stanza, &AddDeviceRequestIq::isAddDeviceRequestIq,
                                      [this](const AddDeviceRequestIq &iq) { Q_EMIT addDeviceRequestIqReceived(iq); });
}

bool AddDeviceConfirmationManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<AddDeviceConfirmationIq>(
               stanza, &AddDeviceConfirmationIq::isAddDeviceConfirmationRequestIq,
               [this](const AddDeviceConfirmationIq &iq) { Q_EMIT addDeviceConfirmationIqReceived(iq); });
}

bool RebootManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<RebootIq>(stanza, &RebootIq::isRebootIq, [this](const RebootIq &iq) { Q_EMIT rebootIqReceived(iq); });
}

bool UpdateManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<UpdateIq>(stanza, &UpdateIq::isUpdateIq, [this](const UpdateIq &iq) { Q_EMIT updateIqReceived(iq); });
}

// The device-info managers hand on a copy; it shares its interface and device records
// with the parsed request.
bool GetDeviceInfoRequestManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<GetDeviceInfoRequestIq>(stanza, &GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq,
                                          [this](const GetDeviceInfoRequestIq &iq) {
                                              const GetDeviceInfoRequestIq copy(iq);
                                              Q_EMIT getDeviceInfoRequestIqReceived(copy);
                                          });
}

bool SetDeviceInfoRequestManager::handleStanza(const QDomElement &stanza)
{
    return isIqElement(stanza)
        && takeIq<SetDeviceInfoRequestIq>(stanza, &SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq,
                                          [this](const SetDeviceInfoRequestIq &iq) {
                                              const SetDeviceInfoRequestIq copy(iq);
                                              Q_EMIT setDeviceInfoRequestIqReceived(copy);
                                          });
}

} // namespace xmpp::iq
