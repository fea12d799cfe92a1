#pragma once

// Internal to this folder: the class constants are plain C strings.

#include <QString>

namespace xmpp::iq::commands_detail {

inline QString word(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace xmpp::iq::commands_detail
