/*
 * Collects an event's fields in a map with one value per key: a later add() replaces an earlier
 * value, and add_payload() lets the other payload win.
 */
#include "platform/tracker/Payload.h"

#include "platform/tracker/Utils.h"

namespace tracker {

void Payload::add(const std::string &key, std::string value)
{
    m_pairs[key] = std::move(value);
}

void Payload::add_payload(const Payload &other)
{
    for (const auto &pair : other.m_pairs)
        m_pairs[pair.first] = pair.second;
}

void Payload::add_json_text(std::string text, bool base64, const std::string &encoded_key,
                            const std::string &plain_key)
{
    // Just one of the two keys is written.
    if (base64)
        add(encoded_key, Utils::base64_encode(text));
    else
        add(plain_key, std::move(text));
}

} // namespace tracker
