/*
 * Carries the data of a meeting request between application code and its XML form. A sender fills
 * the object through the constructor or the setters; a receiver tests the stanza with
 * isCreateMeetingIq, parses it into an object and reads the getters. The protected overrides
 * handle the child element inside the IQ.
 */
#pragma once

#include "xmpp/common/ServiceDefinition.h"
#include "xmpp/iq/meetings/LobbyElement.h"
#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QList>
#include <QMetaType>

namespace xmpp::iq {

// Asks the meetings service for a new meeting (type set):
//   <create-meeting api-version velmora-version branding><services/><lobby/></create-meeting>
class CreateMeetingIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;             // "create-meeting"
    static const char *const APIVERSION_ATTR_NAME;     // "api-version"
    static const char *const VELMORAVERSION_ATTR_NAME; // "velmora-version"
    static const char *const BRANDING_ATTR_NAME;       // "branding"
    static const char *const SERVICES_ELEMENT;         // "services"
    static const char *const SERVICE_ELEMENT;          // "service"
    static const char *const SERVICE_NAME_ATTR;        // "name"
    static const char *const SERVICE_HOST_ATTR;        // "host"
    static const char *const SERVICE_PORT_ATTR;        // "port"

    // Not explicit, so a lone QString converts silently to a request with that text as its
    // api-version.
    CreateMeetingIq(const QString &apiVersion = QString(), const QString &velmoraVersion = QString(),
                    const QList<corvane::ServiceDefinition> &services = {}, const QString &branding = QString(),
                    const int &lobbySize = 0);
    ~CreateMeetingIq() override;

    // Needs "api-version" (an empty value passes).
    static bool isCreateMeetingIq(const QDomElement &iq);

    // The getters that return references point into this object; copy a value that must outlive
    // it, such as one kept after a slot returns.
    const QString &apiVersion() const { return m_apiVersion; }
    void setApiVersion(const QString &apiVersion) { m_apiVersion = apiVersion; }
    const QString &velmoraVersion() const { return m_velmoraVersion; }
    void setVelmoraVersion(const QString &velmoraVersion) { m_velmoraVersion = velmoraVersion; }
    const QString &branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    const QList<corvane::ServiceDefinition> &services() const { return m_services; }
    void setServices(const QList<corvane::ServiceDefinition> &services) { m_services = services; }
    const LobbyElement &lobbyElement() const { return m_lobbyElement; }
    // Copying the size copies the whole element, as it is the only field LobbyElement has.
    void setLobbyElement(const LobbyElement &lobbyElement) { m_lobbyElement.setSize(lobbyElement.size()); }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_apiVersion;
    QString m_velmoraVersion;
    QString m_branding;
    QList<corvane::ServiceDefinition> m_services;
    // LobbyElement has no default constructor, so a constructor of this class must initialise it
    // with a size.
    LobbyElement m_lobbyElement;
};

QDebug operator<<(QDebug debug, const CreateMeetingIq &iq);

} // namespace xmpp::iq

// Stays at global scope and after the complete class, because the macro specialises a Qt template
// for the fully qualified type.
Q_DECLARE_METATYPE(xmpp::iq::CreateMeetingIq)
