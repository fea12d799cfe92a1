/*
 * Builds the {"data":...,"schema":...} text once and keeps the length of its data part, so that
 * get_data() can cut that part out again.
 */
#include "platform/tracker/SelfDescribingJson.h"

#include "platform/tracker/Utils.h"

namespace tracker {

namespace {

const std::string_view data_head = "{\"data\":";

} // namespace

SelfDescribingJson::SelfDescribingJson(std::string schema, const nlohmann::json &data)
    : m_schema(std::move(schema))
{
    write(Utils::dump(data));
}

SelfDescribingJson::SelfDescribingJson(std::string schema)
    : m_schema(std::move(schema))
{
}

SelfDescribingJson SelfDescribingJson::from_data_text(std::string schema, std::string_view data_text)
{
    SelfDescribingJson json(std::move(schema));
    json.write(data_text);
    return json;
}

void SelfDescribingJson::write(std::string_view data_text)
{
    // Expects m_text to be empty, as get_data() counts from its start: for the data {"a":1} it
    // takes 7 characters from position 8.
    m_data_length = data_text.size();
    append(m_text, data_text, m_schema);
}

nlohmann::json SelfDescribingJson::get_data() const
{
    return nlohmann::json::parse(m_text.substr(data_head.size(), m_data_length));
}

// data_text must not point into text, which may move as it grows.
void SelfDescribingJson::append(std::string &text, std::string_view data_text, const std::string &schema)
{
    text += data_head;
    text += data_text;
    text += ",\"schema\":";
    Utils::append_json_string(text, schema);
    text += '}';
}

} // namespace tracker
