/*
 * Collects, section by section, why a configuration change was refused, and carries the result in
 * an error IQ. The element class keeps two separate sets of data: a flag and a reason per section,
 * in an array indexed by its base's section enum, and lists of interface and device records with
 * reasons of their own. The IQ class owns one such element and forwards the section accessors to
 * it, while records are added through getDeviceInfoElementError(). Callers set flags and reasons
 * first and serialize afterwards.
 */
#pragma once

// Refusal of a set-device-info request: an error of the commands family whose
// "device-info" names each section that could not be applied, with a reason.

#include "xmpp/iq/commands/DeviceInfoElement.h"
#include "xmpp/iq/commands/LumiskIq.h"

namespace xmpp::iq {

// Section errors on top of a configuration. Only the flagged sections and their reasons
// are written; the configuration values and the sub-error lists are not.
class DeviceInfoElementError : public DeviceInfoElement
{
public:
    // Used both on section elements and on single interface and device records.
    static constexpr const char *REASON_ATTR_NAME = "reason";

    // An interface or device with the reason it failed; written as its record's element
    // with "reason" last.
    class WifiInterfaceError : public DeviceInfoElement::WifiInterface
    {
    public:
        QString wifiInterfaceErrorReason() const { return m_reason; }
        // Unlike addNetInterfaceError, this accepts an empty reason; the attribute is then left
        // out when the record is written.
        void setWifiInterfaceErrorReason(const QString &reason) { m_reason = reason; }
        // Overrides the virtual method of NetInterface, so a record held through a NetInterface
        // pointer still writes its reason.
        void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    private:
        QString m_reason;
    };

    // Adding the record to an error element sets only its reason; the address fields and dynamic
    // keep what the caller put there.
    class WiredInterfaceError : public DeviceInfoElement::WiredInterface
    {
    public:
        QString wiredInterfaceErrorReason() const { return m_reason; }
        void setWiredInterfaceErrorReason(const QString &reason) { m_reason = reason; }
        void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    private:
        QString m_reason;
    };

    // Both inherited kind flags start false, and a record with neither writes nothing, its reason
    // included. Set audio or video before writing; with both set the element is "video".
    class MediaDeviceError : public DeviceInfoElement::MediaDevice
    {
    public:
        QString mediaDeviceErrorReason() const { return m_reason; }
        void setMediaDeviceErrorReason(const QString &reason) { m_reason = reason; }
        // Hides MediaDevice's method, which is not virtual, so the static type of the pointer
        // decides which one runs: a MediaDeviceError pointer gives the version with the reason, a
        // MediaDevice pointer the one without.
        void toXmlElementFromChild(QXmlStreamWriter *writer) const;

    private:
        QString m_reason;
    };

    using NetInterfaceErrorList = QList<QSharedPointer<DeviceInfoElement::NetInterface>>;
    using MediaDeviceErrorList = QList<QSharedPointer<DeviceInfoElement::MediaDevice>>;

    // Starts with no section flagged, empty reasons and empty lists. The inherited configuration
    // and its changed flags are separate state and play no part in the error output.
    DeviceInfoElementError() = default;

    // The sub-errors, in the order added (they share their records).
    NetInterfaceErrorList netInterfaces() const { return m_netInterfaceErrors; }
    // Hides the base accessor of the same name, which returns the configured devices.
    // netInterfaces() hides its base version too, and gives a list where the base has a map keyed
    // by kind, so two failed wifi records can be held side by side.
    MediaDeviceErrorList mediaDevices() const { return m_mediaDeviceErrors; }

    // Gives the record the reason and appends it. A null record or an empty reason is
    // refused and changes nothing.
    void addNetInterfaceError(QSharedPointer<WifiInterfaceError> wifi, QString reason);
    void addNetInterfaceError(QSharedPointer<WiredInterfaceError> wired, QString reason);
    // Adding a record leaves the section's flag as it was; setMediaDevicesError(true) is what
    // makes "media-devices" appear in the output. The interface overloads relate to
    // setNetInterfacesError in the same way.
    void addMediaDeviceError(QSharedPointer<MediaDeviceError> device, QString reason);

    // A section's flag and reason are set independently. setDeviceNameErrorReason("in use") alone
    // writes nothing; with setDeviceNameError(true) as well, a "device" element is written whose
    // "reason" is "in use".
    bool deviceNameError() const { return m_sections[DeviceName].error; }
    // Clearing a flag keeps its reason, so setting the flag again brings the old text back.
    void setDeviceNameError(bool error) { m_sections[DeviceName].error = error; }
    QString deviceNameErrorReason() const { return m_sections[DeviceName].reason; }
    void setDeviceNameErrorReason(const QString &reason) { m_sections[DeviceName].reason = reason; }
    bool netInterfacesError() const { return m_sections[NetInterfaces].error; }
    void setNetInterfacesError(bool error) { m_sections[NetInterfaces].error = error; }
    QString netInterfacesErrorReason() const { return m_sections[NetInterfaces].reason; }
    // Changes the text for the section as a whole; reasons stored in the individual interface
    // records stay as they are.
    void setNetInterfacesErrorReason(const QString &reason) { m_sections[NetInterfaces].reason = reason; }
    bool cloudConnectionsError() const { return m_sections[CloudConnections].error; }
    void setCloudConnectionsError(bool error) { m_sections[CloudConnections].error = error; }
    QString cloudConnectionsErrorReason() const { return m_sections[CloudConnections].reason; }
    void setCloudConnectionsErrorReason(const QString &reason) { m_sections[CloudConnections].reason = reason; }
    bool fileSharingError() const { return m_sections[FileSharing].error; }
    void setFileSharingError(bool error) { m_sections[FileSharing].error = error; }
    QString fileSharingErrorReason() const { return m_sections[FileSharing].reason; }
    void setFileSharingErrorReason(const QString &reason) { m_sections[FileSharing].reason = reason; }
    bool shareInternetError() const { return m_sections[ShareInternet].error; }
    void setShareInternetError(bool error) { m_sections[ShareInternet].error = error; }
    QString shareInternetErrorReason() const { return m_sections[ShareInternet].reason; }
    void setShareInternetErrorReason(const QString &reason) { m_sections[ShareInternet].reason = reason; }
    bool pinError() const { return m_sections[Pin].error; }
    void setPinError(bool error) { m_sections[Pin].error = error; }
    QString pinErrorReason() const { return m_sections[Pin].reason; }
    void setPinErrorReason(const QString &reason) { m_sections[Pin].reason = reason; }
    bool airplayError() const { return m_sections[Airplay].error; }
    void setAirplayError(bool error) { m_sections[Airplay].error = error; }
    QString airplayErrorReason() const { return m_sections[Airplay].reason; }
    void setAirplayErrorReason(const QString &reason) { m_sections[Airplay].reason = reason; }
    // Covers both the lock switch and its code, which share one section, so only the reason text
    // can say which of them failed.
    bool lockSettingsError() const { return m_sections[LockSettings].error; }
    void setLockSettingsError(bool error) { m_sections[LockSettings].error = error; }
    QString lockSettingsErrorReason() const { return m_sections[LockSettings].reason; }
    void setLockSettingsErrorReason(const QString &reason) { m_sections[LockSettings].reason = reason; }
    bool backgroundImageUrlError() const { return m_sections[BackgroundImageUrl].error; }
    void setBackgroundImageUrlError(bool error) { m_sections[BackgroundImageUrl].error = error; }
    QString backgroundImageUrlErrorReason() const { return m_sections[BackgroundImageUrl].reason; }
    void setBackgroundImageUrlErrorReason(const QString &reason) { m_sections[BackgroundImageUrl].reason = reason; }
    // Type, host, port, user, password and PAC URL form one section, so a failure in any of them
    // is reported here and the reason has to tell them apart.
    bool proxyError() const { return m_sections[Proxy].error; }
    void setProxyError(bool error) { m_sections[Proxy].error = error; }
    QString proxyErrorReason() const { return m_sections[Proxy].reason; }
    void setProxyErrorReason(const QString &reason) { m_sections[Proxy].reason = reason; }
    bool mediaDevicesError() const { return m_sections[MediaDevices].error; }
    void setMediaDevicesError(bool error) { m_sections[MediaDevices].error = error; }
    QString mediaDevicesErrorReason() const { return m_sections[MediaDevices].reason; }
    void setMediaDevicesErrorReason(const QString &reason) { m_sections[MediaDevices].reason = reason; }

    // "device-info" with one element per flagged section, "net-interfaces" last.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const;

private:
    // State of one section; the defaults mean "no error".
    struct SectionError
    {
        bool error = false;
        // Kept, but not written, while error is false.
        QString reason;
    };

    // Holds base pointers so that wifi and wired errors fit in one list in the order added.
    NetInterfaceErrorList m_netInterfaceErrors;
    // Separate from the base class's own device list, which is private there and holds the
    // configuration.
    MediaDeviceErrorList m_mediaDeviceErrors;
    // Indexed by the configuration's sections.
    SectionError m_sections[SectionCount];
};

// Error IQ for a refused set request: construct it, flag the failed sections, then write it. With
// only the proxy flagged, the result is "set-device-info" holding "device-info" holding one
// "proxy" element with its reason.
class SetDeviceInfoIqError : public LumiskIqError
{
public:
    // Same text as SetDeviceInfoRequestIq::ELEMENT_NAME, so a refusal carries the member name of
    // the request.
    static constexpr const char *ELEMENT_NAME = "set-device-info";
    static constexpr const char *ERROR_CONDITION = "conflict";
    static constexpr const char *ERROR_TYPE = "cancel";

    // 409, cancel, conflict; no section flagged.
    SetDeviceInfoIqError();

    // Replaces everything collected so far, including flags set through the forwarders below.
    // Flags and reasons are copied, but the interface and device records stay shared with the
    // argument.
    void setDeviceInfoElementError(const DeviceInfoElementError &error) { m_error = error; }
    // The held record itself, to change in place.
    DeviceInfoElementError &getDeviceInfoElementError() { return m_error; }

    // The section accessors from here on forward to m_error, so they and
    // getDeviceInfoElementError() work on the same state and can be mixed freely.
    bool deviceNameError() const { return m_error.deviceNameError(); }
    void setDeviceNameError(bool error) { m_error.setDeviceNameError(error); }
    QString deviceNameErrorReason() const { return m_error.deviceNameErrorReason(); }
    void setDeviceNameErrorReason(const QString &reason) { m_error.setDeviceNameErrorReason(reason); }
    bool netInterfacesError() const { return m_error.netInterfacesError(); }
    void setNetInterfacesError(bool error) { m_error.setNetInterfacesError(error); }
    QString netInterfacesErrorReason() const { return m_error.netInterfacesErrorReason(); }
    void setNetInterfacesErrorReason(const QString &reason) { m_error.setNetInterfacesErrorReason(reason); }
    bool cloudConnectionsError() const { return m_error.cloudConnectionsError(); }
    void setCloudConnectionsError(bool error) { m_error.setCloudConnectionsError(error); }
    QString cloudConnectionsErrorReason() const { return m_error.cloudConnectionsErrorReason(); }
    void setCloudConnectionsErrorReason(const QString &reason) { m_error.setCloudConnectionsErrorReason(reason); }
    bool fileSharingError() const { return m_error.fileSharingError(); }
    void setFileSharingError(bool error) { m_error.setFileSharingError(error); }
    QString fileSharingErrorReason() const { return m_error.fileSharingErrorReason(); }
    void setFileSharingErrorReason(const QString &reason) { m_error.setFileSharingErrorReason(reason); }
    bool shareInternetError() const { return m_error.shareInternetError(); }
    void setShareInternetError(bool error) { m_error.setShareInternetError(error); }
    QString shareInternetErrorReason() const { return m_error.shareInternetErrorReason(); }
    void setShareInternetErrorReason(const QString &reason) { m_error.setShareInternetErrorReason(reason); }
    bool pinError() const { return m_error.pinError(); }
    void setPinError(bool error) { m_error.setPinError(error); }
    QString pinErrorReason() const { return m_error.pinErrorReason(); }
    void setPinErrorReason(const QString &reason) { m_error.setPinErrorReason(reason); }
    bool airplayError() const { return m_error.airplayError(); }
    void setAirplayError(bool error) { m_error.setAirplayError(error); }
    QString airplayErrorReason() const { return m_error.airplayErrorReason(); }
    void setAirplayErrorReason(const QString &reason) { m_error.setAirplayErrorReason(reason); }
    bool lockSettingsError() const { return m_error.lockSettingsError(); }
    void setLockSettingsError(bool error) { m_error.setLockSettingsError(error); }
    QString lockSettingsErrorReason() const { return m_error.lockSettingsErrorReason(); }
    void setLockSettingsErrorReason(const QString &reason) { m_error.setLockSettingsErrorReason(reason); }
    bool backgroundImageUrlError() const { return m_error.backgroundImageUrlError(); }
    void setBackgroundImageUrlError(bool error) { m_error.setBackgroundImageUrlError(error); }
    QString backgroundImageUrlErrorReason() const { return m_error.backgroundImageUrlErrorReason(); }
    void setBackgroundImageUrlErrorReason(const QString &reason) { m_error.setBackgroundImageUrlErrorReason(reason); }
    bool proxyError() const { return m_error.proxyError(); }
    void setProxyError(bool error) { m_error.setProxyError(error); }
    QString proxyErrorReason() const { return m_error.proxyErrorReason(); }
    void setProxyErrorReason(const QString &reason) { m_error.setProxyErrorReason(reason); }
    bool mediaDevicesError() const { return m_error.mediaDevicesError(); }
    void setMediaDevicesError(bool error) { m_error.setMediaDevicesError(error); }
    QString mediaDevicesErrorReason() const { return m_error.mediaDevicesErrorReason(); }
    void setMediaDevicesErrorReason(const QString &reason) { m_error.setMediaDevicesErrorReason(reason); }

    // With no section flagged, the member element still holds an empty "device-info".
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    // Held by value, so a reference from getDeviceInfoElementError() is valid only while this IQ
    // lives.
    DeviceInfoElementError m_error;
};

} // namespace xmpp::iq
