#pragma once

#include <map>
#include <string>

namespace tracker {

// The fields of one tracked event, as the collector protocol names them ("e", "eid",
// "ue_px", ...): text keys to text values.
class Payload
{
public:
    void add(const std::string &key, std::string value);
    void add_payload(const Payload &other);
    // Adds JSON text under encoded_key as URL-safe base64 when base64 is set, else as it
    // is under plain_key.
    void add_json_text(std::string text, bool base64, const std::string &encoded_key, const std::string &plain_key);

    const std::map<std::string, std::string> &get() const { return m_pairs; }

    bool operator==(const Payload &other) const { return m_pairs == other.m_pairs; }

private:
    std::map<std::string, std::string> m_pairs;
};

// One stored event as the event store gives it back.
struct EventRow
{
    int id = 0;
    Payload event;
};

} // namespace tracker
