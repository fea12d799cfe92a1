/*
 * Stateless helpers that turn trackers' data into text: JSON, lists, Base64, ids and times. The
 * JSON writers share dump, so that escaping and the treatment of invalid UTF-8 are the same
 * whichever one is called. Reading is stricter than writing and throws on input that does not fit
 * a payload.
 */
#include "platform/tracker/Utils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

namespace tracker {

std::string Utils::dump(const nlohmann::json &json)
{
    // Indent -1 keeps the text on one line. The library's default error handler would throw on
    // invalid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Utils::append_json_string(std::string &text, const std::string &value)
{
    // Most texts (schema URIs, ids, Base64) need no escape, and the writer puts them
    // between quotes as they are; it writes any other itself.
    const bool as_it_is = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up take the slower way as well, since only dump checks that they form
        // valid UTF-8. An empty value passes the test and becomes two quotes.
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (as_it_is) {
        text += '"';
        text += value;
        text += '"';
    } else {
        text += dump(nlohmann::json(value));
    }
}

std::string Utils::serialize_payload(const Payload &payload)
{
    return dump(nlohmann::json(payload.get()));
}

Payload Utils::deserialize_json_str(const std::string &text)
{
    // With exceptions off, bad syntax gives a discarded value, which can be reported as
    // std::invalid_argument like the other refusals.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw std::invalid_argument("not JSON");
    if (!json.is_object())
        throw std::invalid_argument("not a JSON object");
    Payload payload;
    for (const auto &item : json.items()) {
        // Values are not converted: {"a":1} throws, {"a":"1"} is read.
        if (!item.value().is_string())
            throw std::invalid_argument("the value of \"" + item.key() + "\" is not a text");
        payload.add(item.key(), item.value().get<std::string>());
    }
    return payload;
}

std::string Utils::int_list_to_string(const std::list<int> &values, const std::string &delimiter)
{
    std::string text;
    for (const int value : values) {
        // The text is empty only before the first number, so no delimiter leads or trails; an
        // empty list gives an empty text.
        if (!text.empty())
            text += delimiter;
        text += std::to_string(value);
    }
    return text;
}

std::string Utils::base64_encode(const std::string &bytes)
{
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 4 * 2 + 1 = 9.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(text.data()),
                                       reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()));
    // The returned length leaves the NUL out: 8 for 4 bytes, of which 6 remain once the two '='
    // are dropped.
    text.resize(std::size_t(length));
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char &c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

std::string Utils::get_uuid4()
{
    unsigned char bytes[16];
    // RAND_bytes returns 1 on success; otherwise each byte is the low byte of its own draw from
    // the system's random device.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;
        for (unsigned char &byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    // The high half of byte 6 holds the version, the top two bits of byte 8 the variant: 0xff
    // becomes 0x4f in the one and 0xbf in the other.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    // 32 hex digits, 4 hyphens and the closing NUL.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

std::uint64_t Utils::get_unix_epoch_ms()
{
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

std::string Utils::iso8601_utc(std::uint64_t epoch_ms)
{
    // 1714564800123 splits into 1714564800 seconds, which is 2024-05-01T12:00:00, and 123
    // milliseconds.
    const std::time_t seconds = std::time_t(epoch_ms / 1000);
    std::tm parts{};
    // Fills the caller's struct, where gmtime would use a buffer shared by all threads.
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, int(epoch_ms % 1000));
    return text;
}

} // namespace tracker
