/*
 * Declares two exchanges, each a command of type Set and a Result that reuses the command's
 * element name. A received stanza goes through the static test, then parseElementFromChild, then
 * the getters; an outgoing one is built with the setters and written by toXmlElementFromChild. The
 * constructors stamp the current time, which parsing replaces with the sender's `ts`.
 */
#pragma once

// Pairing a receiver device with an account: the add-device request and confirmation
// this client receives, and the results it answers them with.

#include "xmpp/iq/commands/LumiskIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Carries the pairing code as plain text and the timeout as a number. Both are replaced together
// when a member element is parsed.
class AddDeviceRequestIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "add-device-request";
    static constexpr const char *CODE_ATTR_NAME = "code";
    static constexpr const char *TIMEOUT_ATTR_NAME = "timeout";

    // Must stay public and free of arguments, since the metatype declaration below needs a default
    // constructor.
    AddDeviceRequestIq();

    // Needs `code` and `timeout` (presence alone).
    static bool isAddDeviceRequestIq(const QDomElement &iq);

    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    int timeout() const { return m_timeout; }
    void setTimeout(int timeout) { m_timeout = timeout; }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_code;
    // Text that is not a number reads as 0, the same as this default. Large unsigned values turn
    // negative: 3000000000 is stored as -1294967296.
    int m_timeout = 0;
};

// Answers the request with the device's name and platform. An empty value is left out when
// writing, so set both or the receiving test rejects the result.
class AddDeviceRequestIqResult : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "add-device-request";
    static constexpr const char *NAME_ATTR_NAME = "name";
    static constexpr const char *RECEIVER_PLATFORM_ATTR_NAME = "receiver-platform";

    AddDeviceRequestIqResult();

    // Needs `name` and `receiver-platform`.
    static bool isAddDeviceRequestIqResult(const QDomElement &iq);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString receiverPlatform() const { return m_receiverPlatform; }
    void setReceiverPlatform(const QString &platform) { m_receiverPlatform = platform; }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_name;
    QString m_receiverPlatform;
};

// Names the user and the account for the pairing. Parsing does not check that the values are
// non-empty, and neither does the test.
class AddDeviceConfirmationIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "add-device-confirmation";
    static constexpr const char *USER_NAME_ATTR_NAME = "user-name";
    static constexpr const char *ACCOUNT_NAME_ATTR_NAME = "account-name";

    AddDeviceConfirmationIq();

    // Needs `user-name` and `account-name`.
    static bool isAddDeviceConfirmationRequestIq(const QDomElement &iq);

    QString accountName() const { return m_accountName; }
    void setAccountName(const QString &name) { m_accountName = name; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_accountName;
    QString m_userName;
};

// Adds only a name and a test: writing comes from EmptyMemberIq and parsing from LumiskIq, which
// reads nothing but `ts`.
class AddDeviceConfirmationIqResult : public EmptyMemberIq
{
public:
    static constexpr const char *ELEMENT_NAME = "add-device-confirmation";

    AddDeviceConfirmationIqResult();

    // The element alone.
    static bool isAddDeviceConfirmationIqResult(const QDomElement &iq);
};

} // namespace xmpp::iq

// The macro specializes a template in the global namespace, hence its place after the closing
// brace and the qualified names. It lets the two commands be stored in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::AddDeviceRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::AddDeviceConfirmationIq)
