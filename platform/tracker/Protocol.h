#pragma once

// Fixed texts of the collector protocol.
namespace tracker::protocol {

inline constexpr const char *payload_data_schema = "iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4";
inline constexpr const char *unstruct_event_schema = "iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0";
inline constexpr const char *contexts_schema = "iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1";
inline constexpr const char *client_session_schema = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-2";

// This layer's own version, sent with every event.
inline constexpr const char *tracker_version = "ku-tracker-1.0.0";

// The collector's path for batched posts.
inline constexpr const char *post_path = "/kut/sp";
inline constexpr const char *post_content_type = "application/json; charset=utf-8";

} // namespace tracker::protocol
