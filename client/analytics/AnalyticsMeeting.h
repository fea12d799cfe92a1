#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The meeting being attended, handed to the analytics controller for one call.
class AnalyticsMeeting : public QObject
{
    Q_OBJECT

public:
    enum MeetingKind : int {
        Pub = 0,
        Sub = 1,
    };
    Q_ENUM(MeetingKind)

    AnalyticsMeeting(QString id, bool lobby, bool local, bool moderator, MeetingKind kind, bool floatingId,
                     QObject *parent = nullptr);

    QString getId() const;
    bool isLobby() const;
    bool isLocal() const;
    bool isModeratorEnabled() const;
    // "pub" for Pub, "sub" for any other value.
    QString getKind() const;
    bool isFloatingIdEnabled() const;

private:
    QString m_id;
    bool m_lobby;
    bool m_local;
    bool m_moderator;
    MeetingKind m_kind;
    bool m_floatingId;
};

} // namespace corvane::kuanalytics
