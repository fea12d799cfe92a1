#pragma once

// Receiver-device command IQs: the `commands` head shared by every member, and the
// base of the family's error replies, which wrap the head in a custom `error` element.

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QXmppIq.h>

#include <initializer_list>

class QXmlStreamWriter;

namespace xmpp::iq {

class LumiskIq : public QXmppIq
{
public:
    static constexpr const char *ELEMENT_NAME = "commands";
    static constexpr const char *TS_ATTR_NAME = "ts";
    static inline const QString &NAMESPACE_VALUE = Namespaces::COMMANDS;

    // Head present in the commands namespace (the first `commands` child only) with a
    // `ts` attribute, whatever its value.
    static bool isLumiskIq(const QDomElement &iq);

    // Reads `ts` from the first `commands` child, in any namespace; false (and nothing
    // read) without one.
    bool parseHeadElement(const QDomElement &iq);
    void writeXMLHead(QXmlStreamWriter *writer) const;
    void writeXMLTail(QXmlStreamWriter *writer) const;

    const QDateTime &ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }

    void setError(const QXmppStanza::Error &error);
    bool isValid() const { return true; }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

protected:
    // Only members build a head.
    LumiskIq(QXmppIq::Type type, const QDateTime &ts);

    // The member element of this family inside iq's head (by tag name), or a null element.
    static QDomElement memberElement(const QDomElement &iq, const QString &memberName);
    // Family test, then the member element with every one of required present.
    static bool isMember(const QDomElement &iq, const QString &memberName, const QStringList &required = {});
    // The same for the members' own names (their static constants).
    static bool isMember(const QDomElement &iq, const char *memberName,
                         std::initializer_list<const char *> required = {});

    // Reads ts, then each attribute of the member element into its field (a missing one
    // reads as empty). Returns the member element for what the caller reads besides, or a
    // null element when there is no head (nothing read) or no member (only ts read).
    QDomElement parseMember(const QDomElement &iq, const char *memberName, TextFields fields = {});
    // Opens the head and the member element with its text attributes (empty ones left
    // out); the caller writes anything else, then closeMember ends both.
    void openMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes = {}) const;
    void closeMember(QXmlStreamWriter *writer) const;
    // A member made of text attributes alone.
    void writeMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes = {}) const;

private:
    QDateTime m_ts;
};

// Base of the members made of their element alone, <member/>: the results of the
// reboot, update and add-device-confirmation commands, and the refusal of a reboot.
class EmptyMemberIq : public LumiskIq
{
public:
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

protected:
    // memberName is the member's static ELEMENT_NAME.
    EmptyMemberIq(const char *memberName, QXmppIq::Type type);

private:
    const char *m_memberName;
};

class LumiskIqError : public QXmppIq
{
public:
    static constexpr const char *ELEMENT_NAME = "commands";
    static constexpr const char *TS_ATTR_NAME = "ts";
    static inline const QString &NAMESPACE_VALUE = Namespaces::COMMANDS;
    static constexpr const char *ERROR_ELEMENT_NAME = "error";
    static constexpr const char *ERROR_CODE_ATTR_NAME = "code";
    static constexpr const char *ERROR_TYPE_ATTR_NAME = "type";

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int code) { m_errorCode = code; }
    QString errorType() const { return m_errorType; }
    void setErrorType(const QString &type) { m_errorType = type; }
    QString errorCondition() const { return m_errorCondition; }
    void setErrorCondition(const QString &condition) { m_errorCondition = condition; }

    // `error` (code, type), the condition element, then the opened `commands` head.
    void writeXMLHead(QXmlStreamWriter *writer) const;
    // Closes the head and `error`.
    void writeXMLTail(QXmlStreamWriter *writer) const;

    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

protected:
    explicit LumiskIqError(const QDateTime &ts);

private:
    int m_errorCode = 0;
    QString m_errorType;
    QString m_errorCondition;
    QDateTime m_ts;
};

} // namespace xmpp::iq
