// The languages that the engine knows by name: those of a phone's language settings. A game that
// speaks only some of them can tell a language that it does not translate from one that the engine
// cannot name at all.
#pragma once

#include <string_view>

namespace kalvora {

// The name of every language that the engine does not know, and of an empty code.
inline constexpr std::string_view kUnknownLanguage = "Unknown";

// The English name of the language with that ISO 639-1 code, such as "Portuguese" for "pt".
std::string_view LanguageName(std::string_view code);

}  // namespace kalvora
