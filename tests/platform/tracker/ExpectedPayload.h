#pragma once

#include "platform/tracker/Protocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The text a tracked event is stored as, built the plain way: each part as one JSON tree,
// written whole. Collectors and the files of earlier runs read the stored text byte for
// byte, so the tracker must write exactly this.

namespace testsupport {

// A schema with its data, as an event or a context entity is tracked.
struct Entity
{
    std::string schema;
    nlohmann::json data;
};
using Entities = std::vector<Entity>;

// Sorted keys, no blanks, non-ASCII as it is, invalid UTF-8 as U+FFFD.
inline std::string written(const nlohmann::json &json)
{
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

inline nlohmann::json selfDescribing(const std::string &schema, const nlohmann::json &data)
{
    return {{"data", data}, {"schema", schema}};
}

// URL-safe, without padding.
inline std::string base64Url(const std::string &bytes)
{
    return QByteArray::fromStdString(bytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

inline std::string fromBase64Url(const std::string &text)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(text),
                                  QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// Every character class a JSON writer treats apart: quote, backslash, slash, control
// characters (named and not), NUL, DEL, two- to four-byte UTF-8, and bytes that are not
// UTF-8.
inline std::string awkwardText()
{
    const char text[] = "q\"b\\s/ \b\f\n\r\t \x01\x1f \0 \x7f \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 bad \xff\xc3(";
    return std::string(text, sizeof text - 1);
}

// What is new in every stored event: its id and time, and the ids of its session.
struct TrackedParts
{
    std::string eventId;
    std::string time;
    std::string userId;
    std::string sessionId;

    // Read from a stored text; empty where it has none.
    static TrackedParts of(const std::string &stored)
    {
        TrackedParts parts;
        const nlohmann::json pairs = nlohmann::json::parse(stored, nullptr, false);
        if (!pairs.is_object())
            return parts;
        parts.eventId = pairs.value("eid", "");
        parts.time = pairs.value("dtm", "");
        const nlohmann::json contexts = nlohmann::json::parse(
            pairs.contains("cx") ? fromBase64Url(pairs.value("cx", "")) : pairs.value("co", ""), nullptr, false);
        if (contexts.is_object() && contexts.contains("data") && contexts["data"].is_array()
            && !contexts["data"].empty() && contexts["data"].back().is_object()) {
            const nlohmann::json session = contexts["data"].back().value("data", nlohmann::json());
            if (session.is_object()) {
                parts.userId = session.value("userId", "");
                parts.sessionId = session.value("sessionId", "");
            }
        }
        return parts;
    }
};

// The client session's data for the eventIndex-th event of a session whose first event
// was first.
inline nlohmann::json sessionData(const std::string &userId, const std::string &sessionId, std::uint64_t sessionIndex,
                                  const TrackedParts &first, std::uint64_t eventIndex,
                                  const nlohmann::json &previousSessionId)
{
    const QString firstTime =
        QDateTime::fromMSecsSinceEpoch(QByteArray::fromStdString(first.time).toLongLong(), Qt::UTC)
            .toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzzZ"));
    return {{"userId", userId},
            {"sessionId", sessionId},
            {"sessionIndex", sessionIndex},
            {"storageMechanism", "SQLITE"},
            {"firstEventId", first.eventId},
            {"firstEventTimestamp", firstTime.toStdString()},
            {"eventIndex", eventIndex},
            {"previousSessionId", previousSessionId}};
}

struct ExpectedPayload
{
    std::string nameSpace;
    std::string appId;
    std::string platform;
    bool base64 = true;
    Entity event;
    Entities contexts;
    // The session context's data; null when the tracker has no session.
    nlohmann::json session;

    std::string text(const TrackedParts &tracked) const
    {
        nlohmann::json pairs{{"e", "ue"},
                             {"eid", tracked.eventId},
                             {"dtm", tracked.time},
                             {"tv", tracker::protocol::tracker_version},
                             {"tna", nameSpace},
                             {"aid", appId},
                             {"p", platform}};
        const std::string eventText =
            written(selfDescribing(tracker::protocol::unstruct_event_schema, selfDescribing(event.schema, event.data)));
        pairs[base64 ? "ue_px" : "ue_pr"] = base64 ? base64Url(eventText) : eventText;

        nlohmann::json entities = nlohmann::json::array();
        for (const Entity &context : contexts)
            entities.push_back(selfDescribing(context.schema, context.data));
        if (!session.is_null())
            entities.push_back(selfDescribing(tracker::protocol::client_session_schema, session));
        if (!entities.empty()) {
            const std::string contextsText = written(selfDescribing(tracker::protocol::contexts_schema, entities));
            pairs[base64 ? "cx" : "co"] = base64 ? base64Url(contextsText) : contextsText;
        }
        return written(pairs);
    }
};

} // namespace testsupport
