// Receiver-device commands: pairing (add-device request and confirmation), reboot,
// update, and reading and writing the device information. A received command becomes a
// message of type "lumisk" addressed by JIDs; the reply message becomes the result or
// error IQ, written to the JID it names without any routing.
//
// A command changes or reveals the device (the device information holds the settings
// lock code and the proxy password), so commands are heard only from the receiver and
// the management service, and replies go only to them.

#include "xmpp/iq/commands/DeviceInfoErrors.h"
#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonArray>

using xmpp::XMPPClient;
using xmpp::iq::DeviceInfoElement;
namespace defs = corvane::SignalingDefs;
namespace lumisk = corvane::SignalingMessageFields::Lumisk;
namespace config = corvane::SignalingMessageFields::Lumisk::Configuration;
namespace proxy = corvane::SignalingMessageFields::Lumisk::Configuration::Proxy;
namespace audio = corvane::SignalingMessageFields::Lumisk::Configuration::MediaDevices::Audio;
namespace video = corvane::SignalingMessageFields::Lumisk::Configuration::MediaDevices::Video;
namespace field = xmpp::jsonfield;

namespace {

// Addresses are copied as they arrived, not swapped. A request with id "r7" from A to B gives id
// "r7", from A, to B; the answering message must carry id "r7", from B, to A. The id has to come
// back unchanged, because XMPP pairs a reply with its request by it.
QJsonObject commandJson(const QString &subject, const QXmppIq &iq)
{
    return QJsonObject{{defs::kSubjectKey, subject},
                       {defs::kTypeKey, lumisk::kType},
                       {defs::kToKey, iq.to()},
                       {defs::kFromKey, iq.from()},
                       {defs::kIdKey, iq.id()}};
}

// One device record of the configuration's "mediaDevices" arrays.
QSharedPointer<DeviceInfoElement::MediaDevice> mediaDevice(const QJsonObject &entry, bool isAudio)
{
    // One flag sets both direction-free markers, so a record is either audio or video, never both.
    // The flag also picks which family of key names is read from the entry.
    auto device = QSharedPointer<DeviceInfoElement::MediaDevice>::create();
    device->audio = isAudio;
    device->video = !isAudio;
    device->type = field::text(entry, isAudio ? audio::kType : video::kType);
    device->id = field::text(entry, isAudio ? audio::kId : video::kId);
    device->name = field::text(entry, isAudio ? audio::kName : video::kName);
    device->selected = field::flag(entry, isAudio ? audio::kSelected : video::kSelected);
    return device;
}

// Selected is written as a constant because the caller has already dropped the devices that are
// not selected.
QJsonObject selectedDeviceJson(const DeviceInfoElement::MediaDevice &device)
{
    return QJsonObject{{audio::kId, device.id}, {audio::kName, device.name}, {audio::kType, device.type},
                       {audio::kSelected, true}};
}

} // namespace

// These are the subjects of replies, not of requests: a request arrives as a client signal and
// leaves through received(), and its answer comes back through this table. Setting the device
// information and updating can answer with a result or an error; pairing and reading the
// information have only a result here, and reboot has no entry.
void XMPPMessenger::_addDeviceSubjects()
{
    m_subjectHandlers.insert(lumisk::AddDeviceRequest::kResult, &XMPPMessenger::lumiskAddDeviceRequestResult);
    m_subjectHandlers.insert(lumisk::AddDeviceConfirmation::kResult,
                             &XMPPMessenger::lumiskAddDeviceConfirmationResult);
    m_subjectHandlers.insert(lumisk::GetDeviceInfo::kResult, &XMPPMessenger::lumiskGetDeviceInfoResult);
    m_subjectHandlers.insert(lumisk::SetDeviceInfo::kResult, &XMPPMessenger::lumiskSetDeviceInfoResult);
    m_subjectHandlers.insert(lumisk::SetDeviceInfo::kError, &XMPPMessenger::lumiskSetDeviceInfoError);
    m_subjectHandlers.insert(lumisk::UpdateCommand::kResult, &XMPPMessenger::lumiskForceUpdateResult);
    m_subjectHandlers.insert(lumisk::UpdateCommand::kError, &XMPPMessenger::lumiskForceUpdateError);
}

// Six requests are wired, each to a slot that checks the sender and then emits one message. Like
// the call slots, these connections are not unique, so a repeated call would deliver each command
// twice.
void XMPPMessenger::_connectDeviceSlots()
{
    connect(m_xmppClient, &XMPPClient::addDeviceRequestIqReceived, this, &XMPPMessenger::onAddDeviceRequestIqReceived);
    connect(m_xmppClient, &XMPPClient::addDeviceConfirmationIqReceived, this,
            &XMPPMessenger::onAddDeviceConfirmationIqReceived);
    connect(m_xmppClient, &XMPPClient::rebootIqReceived, this, &XMPPMessenger::onRebootIqReceived);
    connect(m_xmppClient, &XMPPClient::updateIqReceived, this, &XMPPMessenger::onUpdateIqReceived);
    connect(m_xmppClient, &XMPPClient::getDeviceInfoRequestIqReceived, this,
            &XMPPMessenger::onGetDeviceInfoRequestIqReceived);
    connect(m_xmppClient, &XMPPClient::setDeviceInfoRequestIqReceived, this,
            &XMPPMessenger::onSetDeviceInfoRequestIqReceived);
}

// Replies. "id", "to" and "from" are the request's, "to" and "from" swapped by the
// side that answers.

bool XMPPMessenger::lumiskAddDeviceRequestResult(const QJsonValue &message)
{
    // The message plays two parts: it supplies the name and platform for the payload, and it is
    // passed on to _sendCommandReply() together with the finished IQ.
    const QJsonObject msg = message.toObject();
    xmpp::iq::AddDeviceRequestIqResult reply;
    reply.setName(field::text(msg, lumisk::AddDeviceRequest::Result::kName));
    reply.setReceiverPlatform(field::text(msg, lumisk::AddDeviceRequest::Result::kPlatform));
    reply.setType(QXmppIq::Result);
    return _sendCommandReply(reply, msg, Q_FUNC_INFO);
}

bool XMPPMessenger::lumiskAddDeviceConfirmationResult(const QJsonValue &message)
{
    // A bare confirmation: no payload is read, and the message is needed only for sending the
    // reply.
    xmpp::iq::AddDeviceConfirmationIqResult reply;
    reply.setType(QXmppIq::Result);
    return _sendCommandReply(reply, message.toObject(), Q_FUNC_INFO);
}

bool XMPPMessenger::lumiskGetDeviceInfoResult(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    // The settings sit one level down, under the configuration object, while the whole message is
    // kept for _sendCommandReply() at the end.
    const QJsonObject cfg = field::object(msg, lumisk::GetDeviceInfo::Result::kConfiguration);
    // The reply uses the same class as the request that onGetDeviceInfoRequestIqReceived()
    // handles. The Result type set at the end is what makes it an answer.
    xmpp::iq::GetDeviceInfoRequestIq reply;
    reply.setDeviceName(field::text(cfg, config::kDeviceName));
    reply.setCloudConnections(field::flag(cfg, config::kCloudConnections));
    reply.setFileSharing(field::flag(cfg, config::kFileSharing));
    reply.setAirplay(field::flag(cfg, config::kAirPlay));
    reply.setLockSettings(field::flag(cfg, config::kLockSettings));
    reply.setLockSettingsCode(field::text(cfg, config::kLockSettingsCode));
    reply.setBackgroundImageUrl(field::text(cfg, config::kBackground));

    // Which proxy values are read depends on the type (compared as it is written).
    const QJsonObject proxySection = field::object(cfg, proxy::kSubject);
    const QString type = field::text(proxySection, proxy::kType);
    reply.setProxyType(type);
    // QString comparison is case-sensitive, so a type spelled in another case matches none of the
    // branches. The type itself is still sent, but without host, port, credentials or PAC address.
    const bool hostAndPort = type == proxy::Types::kHttp || type == proxy::Types::kSocks5;
    if (hostAndPort) {
        reply.setProxyHost(field::text(proxySection, proxy::kHost));
        reply.setProxyPort(field::integer(proxySection, proxy::kPort));
    }
    // Credentials go with all four known types, the rest depends on the type: HTTP and SOCKS5 add
    // host and port, PAC adds its URL, system adds nothing. A PAC section that also holds a host
    // therefore loses the host but keeps user, password and URL.
    if (hostAndPort || type == proxy::Types::kSystem || type == proxy::Types::kPac) {
        reply.setProxyUser(field::text(proxySection, proxy::kUser));
        reply.setProxyPassword(field::text(proxySection, proxy::kPassword));
    }
    if (type == proxy::Types::kPac)
        reply.setProxyPacUrl(field::text(proxySection, proxy::kPacUrl));

    // The direction of a device travels in its own "type", not in the array it came from.
    const QJsonObject devices = field::object(cfg, config::MediaDevices::kSubject);
    const QJsonObject audioDevices = field::object(devices, audio::kSubject);
    const QJsonObject videoDevices = field::object(devices, video::kSubject);
    // The flag tells audio from video only. Input and output arrays both carry true, so an entry's
    // own type must name its direction. A missing array reads as empty and simply adds no devices.
    const QList<std::pair<QJsonArray, bool>> arrays{{audioDevices.value(audio::kInput).toArray(), true},
                                                     {audioDevices.value(audio::kOutput).toArray(), true},
                                                     {videoDevices.value(video::kInput).toArray(), false}};
    for (const auto &[array, isAudio] : arrays) {
        // Devices are added whether selected or not, so the reader gets the full choice with the
        // selected flag on each record. This differs from the set request, which passes on only
        // selected devices.
        for (const QJsonValue &entry : array)
            reply.addMediaDevice(mediaDevice(entry.toObject(), isAudio));
    }

    reply.setType(QXmppIq::Result);
    return _sendCommandReply(reply, msg, Q_FUNC_INFO);
}

bool XMPPMessenger::lumiskSetDeviceInfoResult(const QJsonValue &message)
{
    // Again the request's own class, turned into an answer by its type; no settings are filled in.
    xmpp::iq::SetDeviceInfoRequestIq reply;
    reply.setType(QXmppIq::Result);
    return _sendCommandReply(reply, message.toObject(), Q_FUNC_INFO);
}

bool XMPPMessenger::lumiskSetDeviceInfoError(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QJsonObject errors = field::object(msg, lumisk::SetDeviceInfo::Error::kError);
    // Looks up the reason inside a named section. It holds a reference to errors, so it must not
    // outlive this call.
    auto reason = [&errors](const QString &section) {
        return field::text(field::object(errors, section), config::kReason);
    };
    xmpp::iq::SetDeviceInfoIqError reply;
    // In this and the following blocks the presence of a section's key is what marks the failure,
    // even if its value is null or holds no reason. An errors object with just an AirPlay section
    // whose reason is "busy" sets the AirPlay error and the reason "busy", and leaves the other
    // sections unmarked.
    if (errors.contains(config::kBackground)) {
        reply.setBackgroundImageUrlError(true);
        reply.setBackgroundImageUrlErrorReason(reason(config::kBackground));
    }
    if (errors.contains(config::kCloudConnections)) {
        reply.setCloudConnectionsError(true);
        reply.setCloudConnectionsErrorReason(reason(config::kCloudConnections));
    }
    if (errors.contains(config::kAirPlay)) {
        reply.setAirplayError(true);
        reply.setAirplayErrorReason(reason(config::kAirPlay));
    }
    if (errors.contains(config::kLockSettings)) {
        reply.setLockSettingsError(true);
        reply.setLockSettingsErrorReason(reason(config::kLockSettings));
    }
    if (errors.contains(proxy::kSubject)) {
        reply.setProxyError(true);
        reply.setProxyErrorReason(reason(proxy::kSubject));
    }
    if (errors.contains(config::MediaDevices::kSubject)) {
        reply.setMediaDevicesError(true);
        reply.setMediaDevicesErrorReason(reason(config::MediaDevices::kSubject));
    }
    if (errors.contains(config::Network::kSubject)) {
        // The network's reason sits one level deeper, under its wifi section.
        const QJsonObject wifi = field::object(field::object(errors, config::Network::kSubject),
                                               config::Network::Wifi::kSubject);
        // The mark depends on the network section alone. If its wifi section is missing, the
        // network error is still reported, with whatever the empty lookup yields as the reason.
        reply.setNetInterfacesError(true);
        reply.setNetInterfacesErrorReason(field::text(wifi, config::kReason));
    }
    reply.setType(QXmppIq::Error);
    return _sendCommandReply(reply, msg, Q_FUNC_INFO);
}

// Answers the update command; the subject comes from UpdateCommand although the method speaks of a
// forced update.
bool XMPPMessenger::lumiskForceUpdateResult(const QJsonValue &message)
{
    xmpp::iq::UpdateIqResult reply;
    reply.setType(QXmppIq::Result);
    return _sendCommandReply(reply, message.toObject(), Q_FUNC_INFO);
}

bool XMPPMessenger::lumiskForceUpdateError(const QJsonValue &message)
{
    // Unlike the device information error, this one reads no reason from the message, so a cause
    // supplied there is not passed on.
    xmpp::iq::UpdateIqError reply;
    reply.setType(QXmppIq::Error);
    return _sendCommandReply(reply, message.toObject(), Q_FUNC_INFO);
}

// Requests. None is acknowledged: the reply message answers it.

void XMPPMessenger::onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq)
{
    // Has to precede the emission, as in each request slot here: once received() fires, listeners
    // may act on the command.
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = commandJson(lumisk::AddDeviceRequest::kSubject, iq);
    json.insert(lumisk::AddDeviceRequest::kCode, iq.code());
    json.insert(lumisk::AddDeviceRequest::kTimeout, iq.timeout());
    Q_EMIT received(json);
}

void XMPPMessenger::onAddDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq)
{
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    QJsonObject json = commandJson(lumisk::AddDeviceConfirmation::kSubject, iq);
    json.insert(lumisk::AddDeviceConfirmation::kAccountName, iq.accountName());
    json.insert(lumisk::AddDeviceConfirmation::kUserName, iq.userName());
    Q_EMIT received(json);
}

void XMPPMessenger::onRebootIqReceived(const xmpp::iq::RebootIq &iq)
{
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    // Both the immediate flag and the time are passed on as received. Nothing here decides which
    // one wins, so the listener has to.
    QJsonObject json = commandJson(lumisk::RebootCommand::kSubject, iq);
    json.insert(lumisk::RebootCommand::kImmediate, iq.immediate());
    json.insert(lumisk::RebootCommand::kWhen, iq.when());
    Q_EMIT received(json);
}

void XMPPMessenger::onUpdateIqReceived(const xmpp::iq::UpdateIq &iq)
{
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    // Same shape as the reboot message but under the update command's own keys. The listener
    // answers with lumiskForceUpdateResult() or lumiskForceUpdateError() through their subjects.
    QJsonObject json = commandJson(lumisk::UpdateCommand::kSubject, iq);
    json.insert(lumisk::UpdateCommand::kImmediate, iq.immediate());
    json.insert(lumisk::UpdateCommand::kWhen, iq.when());
    Q_EMIT received(json);
}

void XMPPMessenger::onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq)
{
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    // The request has no arguments, so the addressing alone is enough; lumiskGetDeviceInfoResult()
    // later sends the settings.
    Q_EMIT received(commandJson(lumisk::GetDeviceInfo::kSubject, iq));
}

void XMPPMessenger::onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq)
{
    // Logged before the sender check, so refused requests show up too. Only the name is printed;
    // the request can hold the lock code, which should stay out of the log.
    qDebug() << Q_FUNC_INFO << "!!!." << "onSetDeviceInfoRequestIqReceived";
    if (!_acceptCommand(iq, Q_FUNC_INFO))
        return;
    // Only the sections the request marks are carried.
    QJsonObject changes;
    if (iq.backgroundImageUrlChanged())
        changes.insert(config::kBackground, iq.backgroundImageUrl());
    if (iq.cloudConnectionsChanged())
        changes.insert(config::kCloudConnections, iq.cloudConnections());
    if (iq.airplayChanged())
        changes.insert(config::kAirPlay, iq.airplay());
    // The code goes along only when the lock is being switched on. Switching it off yields the
    // flag false and no code.
    if (iq.lockSettingsChanged()) {
        changes.insert(config::kLockSettings, iq.lockSettings());
        if (iq.lockSettings())
            changes.insert(config::kLockSettingsCode, iq.lockSettingsCode());
    }
    if (iq.mediaDevicesChanged()) {
        // One selected device per kind; a later one replaces an earlier one.
        QJsonObject audioDevices;
        QJsonObject videoDevices;
        const DeviceInfoElement::MediaDeviceList devices = iq.mediaDevices();
        for (const QSharedPointer<DeviceInfoElement::MediaDevice> &device : devices) {
            // Null entries are skipped before the pointer is used, and unselected ones cannot
            // replace a choice already stored.
            if (!device || !device->selected)
                continue;
            // Both the kind and the direction must match, and a device that fits no branch is
            // dropped. With selected microphones m1 then m2 and a selected camera c1, the result
            // holds m2 as audio input and c1 as video input, since inserting under an existing key
            // overwrites it.
            if (device->audio && device->type == audio::kInput)
                audioDevices.insert(audio::kInput, selectedDeviceJson(*device));
            else if (device->audio && device->type == audio::kOutput)
                audioDevices.insert(audio::kOutput, selectedDeviceJson(*device));
            else if (device->video && device->type == video::kInput)
                videoDevices.insert(video::kInput, selectedDeviceJson(*device));
        }
        // Empty kinds are left out, and so is the whole section if nothing was selected, so a
        // listener never sees an empty media device object even when the request marked that
        // section as changed.
        QJsonObject mediaDevices;
        if (!audioDevices.isEmpty())
            mediaDevices.insert(audio::kSubject, audioDevices);
        if (!videoDevices.isEmpty())
            mediaDevices.insert(video::kSubject, videoDevices);
        if (!mediaDevices.isEmpty())
            changes.insert(config::MediaDevices::kSubject, mediaDevices);
    }
    // Emitted even when no section was marked; the message then carries an empty config object,
    // and the listener can still answer the request.
    QJsonObject json = commandJson(lumisk::SetDeviceInfo::kSubject, iq);
    json.insert(config::kConfig, changes);
    Q_EMIT received(json);
}
