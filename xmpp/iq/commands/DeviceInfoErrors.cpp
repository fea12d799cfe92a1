#include "xmpp/iq/commands/DeviceInfoErrors.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QDebug>
#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;

namespace {
void writeReason(QXmlStreamWriter *writer, const QString &reason)
{
    writeTextAttribute(writer, word(DeviceInfoElementError::REASON_ATTR_NAME), reason);
}
} // namespace

void DeviceInfoElementError::WifiInterfaceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(word(WIFI_ELEMENT_NAME));
    writeAttributes(writer);
    writeReason(writer, m_reason);
    writer->writeEndElement();
}

void DeviceInfoElementError::WiredInterfaceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(word(WIRED_ELEMENT_NAME));
    writeAttributes(writer);
    writeReason(writer, m_reason);
    writer->writeEndElement();
}

void DeviceInfoElementError::MediaDeviceError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    const QString element = elementName();
    if (element.isEmpty())
        return;
    writer->writeStartElement(element);
    writeAttributes(writer);
    writeReason(writer, m_reason);
    writer->writeEndElement();
}

void DeviceInfoElementError::addNetInterfaceError(QSharedPointer<WifiInterfaceError> wifi, QString reason)
{
    if (!wifi) {
        qDebug("[Remote management] Error: Wifi interface cannot be null");
        return;
    }
    if (reason.isEmpty()) {
        qDebug("[Remote management] Error: reason cannot be null or empty");
        return;
    }
    wifi->setWifiInterfaceErrorReason(reason);
    m_netInterfaceErrors.append(wifi);
}

void DeviceInfoElementError::addNetInterfaceError(QSharedPointer<WiredInterfaceError> wired, QString reason)
{
    if (!wired) {
        qDebug("[Remote management] Error: Wired interface cannot be null");
        return;
    }
    if (reason.isEmpty()) {
        qDebug("[Remote management] Error: reason cannot be null or empty");
        return;
    }
    wired->setWiredInterfaceErrorReason(reason);
    m_netInterfaceErrors.append(wired);
}

void DeviceInfoElementError::addMediaDeviceError(QSharedPointer<MediaDeviceError> device, QString reason)
{
    if (!device) {
        qDebug("[Remote management] Error: Media device cannot be null");
        return;
    }
    if (reason.isEmpty()) {
        qDebug("[Remote management] Error: reason cannot be null or empty");
        return;
    }
    device->setMediaDeviceErrorReason(reason);
    m_mediaDeviceErrors.append(device);
}

void DeviceInfoElementError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    static const char *const names[SectionCount] = {
        DEVICE_ELEMENT_NAME,   CLOUD_CONNECTIONS_ELEMENT_NAME, FILE_SHARING_ELEMENT_NAME,
        SHARE_INTERNET_ELEMENT_NAME, PIN_ELEMENT_NAME,          AIRPLAY_ELEMENT_NAME,
        LOCK_SETTINGS_ELEMENT_NAME,  BACKGROUND_IMAGE_ELEMENT_NAME, PROXY_ELEMENT_NAME,
        MEDIA_DEVICES_ELEMENT_NAME,  NET_INTERFACES_ELEMENT_NAME,
    };
    writer->writeStartElement(word(ELEMENT_NAME));
    for (int section = 0; section < SectionCount; ++section) {
        if (!m_sections[section].error)
            continue;
        writer->writeStartElement(word(names[section]));
        writeReason(writer, m_sections[section].reason);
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
    m_error.toXmlElementFromChild(writer);
    writer->writeEndElement();
    writeXMLTail(writer);
}

} // namespace xmpp::iq
