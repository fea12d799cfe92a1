#pragma once

// Reboot and update commands for a receiver device (at once, or at a given time), with
// their acknowledgements and refusals.

#include "xmpp/iq/commands/LumiskIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the reboot and update commands, <member immediate="..." when="..."/>: they
// share their test, reading and writing; only the element differs.
class ScheduledCommandIq : public LumiskIq
{
public:
    static constexpr const char *IMMEDIATE_ATTR_NAME = "immediate";
    static constexpr const char *WHEN_ATTR_NAME = "when";

    bool immediate() const { return m_immediate; }
    void setImmediate(bool immediate) { m_immediate = immediate; }
    // Milliseconds since the epoch; meaningful only when not immediate.
    qint64 when() const { return m_when; }
    void setWhen(const QDateTime &when) { m_when = when.toMSecsSinceEpoch(); }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

protected:
    // memberName is the member's static ELEMENT_NAME.
    explicit ScheduledCommandIq(const char *memberName);

    // `immediate` present, and either exactly "true" or accompanied by `when`.
    static bool isScheduledCommand(const QDomElement &iq, const char *memberName);

private:
    const char *m_memberName;
    bool m_immediate = false;
    qint64 m_when = 0;
};

class RebootIq : public ScheduledCommandIq
{
public:
    static constexpr const char *ELEMENT_NAME = "reboot";

    RebootIq();

    static bool isRebootIq(const QDomElement &iq);
};

class UpdateIq : public ScheduledCommandIq
{
public:
    static constexpr const char *ELEMENT_NAME = "update";

    UpdateIq();

    static bool isUpdateIq(const QDomElement &iq);
};

class RebootIqResult : public EmptyMemberIq
{
public:
    static constexpr const char *ELEMENT_NAME = "reboot";

    RebootIqResult();
    static bool isRebootIqResult(const QDomElement &iq);
};

class UpdateIqResult : public EmptyMemberIq
{
public:
    static constexpr const char *ELEMENT_NAME = "update";

    UpdateIqResult();
    static bool isUpdateIqResult(const QDomElement &iq);
};

// Refuses a reboot with a standard stanza error (400, wait, unexpected-request) after
// the head.
class RebootIqError : public EmptyMemberIq
{
public:
    RebootIqError();
    static bool isRebootIqError(const QDomElement &iq);
};

// Refuses an update in the family's own error wrapper (400, wait, unexpected-request).
class UpdateIqError : public LumiskIqError
{
public:
    static constexpr const char *ELEMENT_NAME = "update";

    UpdateIqError();
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RebootIq)
Q_DECLARE_METATYPE(xmpp::iq::UpdateIq)
