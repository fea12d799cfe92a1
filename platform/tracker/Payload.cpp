#include "platform/tracker/Payload.h"

#include "platform/tracker/Utils.h"

namespace tracker {

void Payload::add(const std::string &key, const std::string &value)
{
    m_pairs[key] = value;
}

void Payload::add_payload(const Payload &other)
{
    for (const auto &pair : other.m_pairs)
        m_pairs[pair.first] = pair.second;
}

void Payload::add_json(const nlohmann::json &json, bool base64, const std::string &encoded_key,
                       const std::string &plain_key)
{
    const std::string text = Utils::dump(json);
    if (base64)
        add(encoded_key, Utils::base64_encode(text));
    else
        add(plain_key, text);
}

} // namespace tracker
