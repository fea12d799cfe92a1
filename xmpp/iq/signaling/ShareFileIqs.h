#pragma once

// A file one participant shares with another: the offer, the answer, the download
// notice and the cancellation.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class ShareFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *FILENAME_ATTR_NAME;

    ShareFileIq();

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    static bool isShareFileIq(const QDomElement &iq);
    bool operator==(const ShareFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_fileName;
};

// The named file is requested (accepted) or refused.
class ShareFileResponseIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *FILENAME_ATTR_NAME;
    static const char *ACCEPTED_ATTR_NAME;

    ShareFileResponseIq();

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

    static bool isShareFileResponseIq(const QDomElement &iq);
    bool operator==(const ShareFileResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_fileName;
    bool m_accepted = false;
};

class ShareFileDownloadedIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *FILENAME_ATTR_NAME;

    ShareFileDownloadedIq();

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    static bool isShareFileDownloadedIq(const QDomElement &iq);
    bool operator==(const ShareFileDownloadedIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_fileName;
};

// Carries nothing beyond the head.
class ShareFileCancelIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    ShareFileCancelIq();

    static bool isShareFileCancelIq(const QDomElement &iq);
    bool operator==(const ShareFileCancelIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const ShareFileIq &iq);
QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq);
QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq);
QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShareFileIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileDownloadedIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileCancelIq)
