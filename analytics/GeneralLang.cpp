/*
 * Maps a language number to its code through a table indexed by the enum's value.
 */
#include "analytics/GeneralLang.h"

#include <array>

namespace utils {

std::string GeneralLangUtils::generalLangToString(GeneralLang language)
{
    // The order must match the enum's numbers: French is 10 and codes[10] is "fr".
    static const std::array<const char *, 30> codes = {
        "ar", "ca", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "hu", "it", "ja", "lt",
        "nb", "nl", "nn", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "tr", "uk", "vi", "zh-cn", "zh-tw",
    };
    const int index = int(language);
    return index >= 0 && index < int(codes.size()) ? codes[std::size_t(index)] : "en";
}

} // namespace utils
