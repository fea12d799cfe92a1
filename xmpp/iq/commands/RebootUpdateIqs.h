#pragma once

// Reboot and update commands for a receiver device (at once, or at a given time), with
// their acknowledgements and refusals.

#include "xmpp/iq/commands/LumiskIq.h"

#include <QMetaType>

namespace xmpp::iq {

class RebootIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "reboot";
    static constexpr const char *IMMEDIATE_ATTR_NAME = "immediate";
    static constexpr const char *WHEN_ATTR_NAME = "when";

    RebootIq();

    // `immediate` present, and either exactly "true" or accompanied by `when`.
    static bool isRebootIq(const QDomElement &iq);

    bool immediate() const { return m_immediate; }
    void setImmediate(bool immediate) { m_immediate = immediate; }
    // Milliseconds since the epoch; meaningful only when not immediate.
    qint64 when() const { return m_when; }
    void setWhen(const QDateTime &when) { m_when = when.toMSecsSinceEpoch(); }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_immediate = false;
    qint64 m_when = 0;
};

class UpdateIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "update";
    static constexpr const char *IMMEDIATE_ATTR_NAME = "immediate";
    static constexpr const char *WHEN_ATTR_NAME = "when";

    UpdateIq();

    static bool isUpdateIq(const QDomElement &iq);

    bool immediate() const { return m_immediate; }
    void setImmediate(bool immediate) { m_immediate = immediate; }
    qint64 when() const { return m_when; }
    void setWhen(const QDateTime &when) { m_when = when.toMSecsSinceEpoch(); }

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    bool m_immediate = false;
    qint64 m_when = 0;
};

class RebootIqResult : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "reboot";

    RebootIqResult();
    static bool isRebootIqResult(const QDomElement &iq);
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class UpdateIqResult : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "update";

    UpdateIqResult();
    static bool isUpdateIqResult(const QDomElement &iq);
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Refuses a reboot with a standard stanza error (400, wait, unexpected-request) after
// the head.
class RebootIqError : public LumiskIq
{
public:
    RebootIqError();
    static bool isRebootIqError(const QDomElement &iq);
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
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
