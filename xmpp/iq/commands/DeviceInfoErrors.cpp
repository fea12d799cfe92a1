/*
 * Writes refusals as XML and guards the lists of failed interfaces and devices. The add methods go
 * through acceptSubError before they touch the record, so a refused call leaves both record and
 * list unchanged. Output nests from the outside in: the IQ writes its head and member element, the
 * error element writes "device-info" inside that, and the flagged sections follow as its children.
 */
#include "xmpp/iq/commands/DeviceInfoErrors.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QDebug>
#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

namespace {

// A sub-error needs its record and a reason; a refusal says which one was missing.
bool acceptSubError(bool hasRecord, const char *nullRecordMessage, const QString &reason)
{
    // The record is checked first, so a call that lacks both record and reason logs only the
    // null-record message.
    if (!hasRecord) {
        qDebug("%s", nullRecordMessage);
        return false;
    }
    if (reason.isEmpty()) {
        qDebug("[Remote management] Error: reason cannot be null or empty");
        return false;
    }
    return true;
}

} // namespace

void DeviceInfoElementError::WifiInterfaceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer, {{REASON_ATTR_NAME, m_reason}});
}

void DeviceInfoElementError::WiredInterfaceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer, {{REASON_ATTR_NAME, m_reason}});
}

void DeviceInfoElementError::MediaDeviceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer, {{REASON_ATTR_NAME, m_reason}});
}

void DeviceInfoElementError::addNetInterfaceError(QSharedPointer<WifiInterfaceError> wifi, QString reason)
{
    if (!acceptSubError(!wifi.isNull(), "[Remote management] Error: Wifi interface cannot be null", reason))
        return;
    // The check has to come first, as this line dereferences the record. The reason also shows in
    // the caller's object, since both pointers share it.
    wifi->setWifiInterfaceErrorReason(reason);
    m_netInterfaceErrors.append(wifi);
}

void DeviceInfoElementError::addNetInterfaceError(QSharedPointer<WiredInterfaceError> wired, QString reason)
{
    if (!acceptSubError(!wired.isNull(), "[Remote management] Error: Wired interface cannot be null", reason))
        return;
    wired->setWiredInterfaceErrorReason(reason);
    m_netInterfaceErrors.append(wired);
}

void DeviceInfoElementError::addMediaDeviceError(QSharedPointer<MediaDeviceError> device, QString reason)
{
    if (!acceptSubError(!device.isNull(), "[Remote management] Error: Media device cannot be null", reason))
        return;
    device->setMediaDeviceErrorReason(reason);
    m_mediaDeviceErrors.append(device);
}

void DeviceInfoElementError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // The configuration's order, but with the interfaces last.
    static const Section order[] = {
        DeviceName, CloudConnections, FileSharing, ShareInternet, Pin, Airplay,
        LockSettings, BackgroundImageUrl, Proxy, MediaDevices, NetInterfaces,
    };
    writer->writeStartElement(word(ELEMENT_NAME));
    for (const Section section : order) {
        // The flag alone decides; a reason without it is skipped. With just NetInterfaces and
        // Proxy flagged, "proxy" is written before "net-interfaces", although NetInterfaces has
        // the lower enum value.
        if (!m_sections[section].error)
            continue;
        writer->writeStartElement(sectionName(section));
        writeTextAttribute(writer, word(REASON_ATTR_NAME), m_sections[section].reason);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

SetDeviceInfoIqError::SetDeviceInfoIqError()
    : LumiskIqError(QDateTime::currentDateTime())
{
    setErrorCode(409);
    setErrorCondition(word(ERROR_CONDITION));
    setErrorType(word(ERROR_TYPE));
}

void SetDeviceInfoIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(word(ELEMENT_NAME));
    // Writes "device-info" into the member element that is still open, so the call must stay
    // between its start and end.
    m_error.toXmlElementFromChild(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

} // namespace xmpp::iq
