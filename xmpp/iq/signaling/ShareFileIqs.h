#pragma once

// A file one participant shares with another: the offer, the answer, the download
// notice and the cancellation.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the members that name the shared file, <member filename="..."/>, and of the
// answer that adds whether it was accepted.
class FileNameIq : public VelmoraSignalingIq
{
public:
    static const char *FILENAME_ATTR_NAME;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

protected:
    explicit FileNameIq(const char *memberName);

    const Fields &fields() const override;
    // Member test with filename required.
    static bool isFileNameIq(const QDomElement &iq, const char *memberName);

private:
    QString m_fileName;
};

class ShareFileIq : public FileNameIq
{
public:
    static const char *ELEMENT_NAME;

    ShareFileIq() : FileNameIq(ELEMENT_NAME) {}

    static bool isShareFileIq(const QDomElement &iq) { return isFileNameIq(iq, ELEMENT_NAME); }
    bool operator==(const ShareFileIq &other) const { return sameAs(other); }
};

// The named file is requested (accepted) or refused.
class ShareFileResponseIq : public FileNameIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *ACCEPTED_ATTR_NAME;

    ShareFileResponseIq() : FileNameIq(ELEMENT_NAME) {}

    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

    static bool isShareFileResponseIq(const QDomElement &iq);
    bool operator==(const ShareFileResponseIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    bool m_accepted = false;
};

class ShareFileDownloadedIq : public FileNameIq
{
public:
    static const char *ELEMENT_NAME;

    ShareFileDownloadedIq() : FileNameIq(ELEMENT_NAME) {}

    static bool isShareFileDownloadedIq(const QDomElement &iq) { return isFileNameIq(iq, ELEMENT_NAME); }
    bool operator==(const ShareFileDownloadedIq &other) const { return sameAs(other); }
};

// Carries nothing beyond the head.
class ShareFileCancelIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;

    ShareFileCancelIq() : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set) {}

    static bool isShareFileCancelIq(const QDomElement &iq) { return isMemberIq(iq, ELEMENT_NAME); }
    bool operator==(const ShareFileCancelIq &other) const { return sameAs(other); }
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
