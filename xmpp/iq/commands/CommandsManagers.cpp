/*
 * Binds each command manager to one IQ class: its handleStanza() gives that class's test and its
 * own signal to the shared claim(), which parses the stanza and emits the signal. The result tells
 * the QXmpp client whether the stanza was taken. The meta-type registrations run while the
 * program's statics are initialized, so the IQ types can travel through queued connections.
 */
#include "xmpp/iq/commands/CommandsManagers.h"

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
    // claim() deduces both the manager and the IQ class from the signal pointer, while every test
    // has the same signature. A test paired with another command's signal would therefore compile
    // and parse one command as another.
    return claim(stanza, &AddDeviceRequestIq::isAddDeviceRequestIq,
                 &AddDeviceRequestManager::addDeviceRequestIqReceived);
}

bool AddDeviceConfirmationManager::handleStanza(const QDomElement &stanza)
{
    return claim(stanza, &AddDeviceConfirmationIq::isAddDeviceConfirmationRequestIq,
                 &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived);
}

bool RebootManager::handleStanza(const QDomElement &stanza)
{
    return claim(stanza, &RebootIq::isRebootIq, &RebootManager::rebootIqReceived);
}

bool UpdateManager::handleStanza(const QDomElement &stanza)
{
    return claim(stanza, &UpdateIq::isUpdateIq, &UpdateManager::updateIqReceived);
}

bool GetDeviceInfoRequestManager::handleStanza(const QDomElement &stanza)
{
    return claim(stanza, &GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq,
                 &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived);
}

bool SetDeviceInfoRequestManager::handleStanza(const QDomElement &stanza)
{
    return claim(stanza, &SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq,
                 &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived);
}

} // namespace xmpp::iq
