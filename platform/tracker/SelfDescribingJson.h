#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tracker {

// A schema URI with its data: {"data": ..., "schema": ...}. Its text is written once, as
// it is made: events and their contexts go out (and to the log) as text, and an event's
// contexts are copied with it.
class SelfDescribingJson
{
public:
    SelfDescribingJson(std::string schema, const nlohmann::json &data);
    // From data already written as Utils::dump writes it.
    static SelfDescribingJson from_data_text(std::string schema, std::string_view data_text);

    const std::string &get_schema() const { return m_schema; }
    // Read back from the text.
    nlohmann::json get_data() const;
    // Compact, the keys in the JSON writer's order: {"data":...,"schema":"..."}.
    const std::string &to_string() const { return m_text; }

    // Appends {"data":<data_text>,"schema":<the schema as a JSON string>}, as the JSON
    // writer writes the pair's object; also for pairs made of texts, such as an event's
    // envelope or the array of its contexts.
    static void append(std::string &text, std::string_view data_text, const std::string &schema);

private:
    explicit SelfDescribingJson(std::string schema);
    void write(std::string_view data_text);

    std::string m_schema;
    std::string m_text;
    std::size_t m_data_length = 0;
};

} // namespace tracker
