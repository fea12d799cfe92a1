#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The signed-in user, handed to the analytics controller for one call.
class AnalyticsUser : public QObject
{
    Q_OBJECT

public:
    explicit AnalyticsUser(QString id, QObject *parent = nullptr);

    QString getId() const;

private:
    QString m_id;
};

} // namespace corvane::kuanalytics
