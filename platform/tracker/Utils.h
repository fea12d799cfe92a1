#pragma once

#include "platform/tracker/Payload.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <list>
#include <string>

namespace tracker {

class Utils
{
public:
    // Compact JSON with sorted keys and non-ASCII characters as they are; invalid UTF-8
    // in a text becomes U+FFFD rather than failing.
    static std::string dump(const nlohmann::json &json);
    // Appends value as dump writes it as a JSON string.
    static void append_json_string(std::string &text, const std::string &value);

    // The payload as a JSON object of its pairs, and back. Reading throws
    // std::invalid_argument unless the text is a JSON object whose values are all texts.
    static std::string serialize_payload(const Payload &payload);
    static Payload deserialize_json_str(const std::string &text);

    // "3,4,5" for delimiter ",".
    static std::string int_list_to_string(const std::list<int> &values, const std::string &delimiter);

    // URL-safe alphabet ('-' and '_'), no padding.
    static std::string base64_encode(const std::string &bytes);

    // A random (version 4) UUID in its lower-case text form.
    static std::string get_uuid4();
    // Milliseconds since the epoch.
    static std::uint64_t get_unix_epoch_ms();
    // "2024-05-01T12:00:00.123Z"
    static std::string iso8601_utc(std::uint64_t epoch_ms);
};

} // namespace tracker
