#pragma once

#include <string>

namespace utils {

// The languages the analytics events name, by their fixed numbers.
enum GeneralLang : int {
    Arabic = 0,
    Catalan = 1,
    Czech = 2,
    Danish = 3,
    German = 4,
    Greek = 5,
    English = 6,
    Spanish = 7,
    Estonian = 8,
    Finnish = 9,
    French = 10,
    Hungarian = 11,
    Italian = 12,
    Japanese = 13,
    Lithuanian = 14,
    NorwegianBokmal = 15,
    Dutch = 16,
    NorwegianNynorsk = 17,
    Polish = 18,
    Portuguese = 19,
    Romanian = 20,
    Russian = 21,
    Slovak = 22,
    Slovenian = 23,
    Swedish = 24,
    Turkish = 25,
    Ukrainian = 26,
    Vietnamese = 27,
    ChineseSimplified = 28,
    ChineseTraditional = 29,
};

class GeneralLangUtils
{
public:
    // The language's code ("fr", "zh-tw"); "en" for a value outside the enum.
    static std::string generalLangToString(GeneralLang language);
};

} // namespace utils
