#pragma once

#include "client/config/Globals.h"
#include "platform/tracker/Protocol.h"
#include "tests/analytics/AnalyticsTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// The events the analytics library keeps in the client's event database, read back
// with the sqlite3 command line.

namespace analyticstest {

struct StoredEvent
{
    // The tracker namespace and application id the row was tracked under.
    QString trackerNamespace;
    QString appId;
    // The event's schema ("com.orvanta.common/action/1-0-0") and data ({"id": ...}).
    QString schema;
    QJsonObject data;
    // Each context's schema and data, in the order they were sent, without the
    // tracker's own client-session context (which it adds after them).
    QList<QPair<QString, QJsonObject>> contexts;

    QString name() const { return data.value(QStringLiteral("id")).toString(); }
    QStringList contextSchemas() const
    {
        QStringList schemas;
        for (const auto &context : contexts)
            schemas.append(context.first);
        return schemas;
    }
};

inline QString databasePath()
{
    return corvane::Globals::instance()->dataFolder().filePath(QStringLiteral("events.db"));
}

// "iglu:com.orvanta.common/action/jsonschema/1-0-0" gives "com.orvanta.common/action/1-0-0".
inline QString shortSchema(const QString &schema)
{
    QString text = schema;
    text.remove(QStringLiteral("iglu:"));
    text.remove(QStringLiteral("/jsonschema"));
    return text;
}

inline QJsonObject decodedJson(const QJsonValue &base64)
{
    return QJsonDocument::fromJson(QByteArray::fromBase64(base64.toString().toLatin1(), QByteArray::Base64UrlEncoding
                                                                                          | QByteArray::OmitTrailingEquals))
        .object();
}

// Every stored event, oldest first.
inline QList<StoredEvent> storedEvents(const QString &database = databasePath())
{
    QList<StoredEvent> events;
    const QByteArray rows = testsupport::sqliteShell(
        database, {QStringLiteral("-json"), QStringLiteral("SELECT data FROM events ORDER BY id;")});
    for (const QJsonValue &row : QJsonDocument::fromJson(rows).array()) {
        const QJsonObject payload = QJsonDocument::fromJson(row[QStringLiteral("data")].toString().toUtf8()).object();
        StoredEvent event;
        event.trackerNamespace = payload.value(QStringLiteral("tna")).toString();
        event.appId = payload.value(QStringLiteral("aid")).toString();
        const QJsonObject inner = decodedJson(payload.value(QStringLiteral("ue_px")))[QStringLiteral("data")].toObject();
        event.schema = shortSchema(inner.value(QStringLiteral("schema")).toString());
        event.data = inner.value(QStringLiteral("data")).toObject();
        for (const QJsonValue &context :
             decodedJson(payload.value(QStringLiteral("cx")))[QStringLiteral("data")].toArray()) {
            const QString schema = context[QStringLiteral("schema")].toString();
            if (schema != QLatin1String(tracker::protocol::client_session_schema))
                event.contexts.append({shortSchema(schema), context[QStringLiteral("data")].toObject()});
        }
        events.append(event);
    }
    return events;
}

// The names of the stored events, oldest first.
inline QStringList storedEventNames(const QString &database = databasePath())
{
    QStringList names;
    for (const StoredEvent &event : storedEvents(database))
        names.append(event.name());
    return names;
}

} // namespace analyticstest
