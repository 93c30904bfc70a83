// The game's texts in the player's language. A term is a key with one text for each language; the
// terms are in resources/Terms/ and the languages in resources/Languages.xml.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.hpp"

namespace kalvora::Localization {

// The names of the languages. The first is the one an App starts in, and stands in wherever a term
// lacks a translation.
std::vector<std::string> Languages();

// The current language's name, such as "English" or "Brazilian Portuguese".
const std::string& Language();
// An unknown name changes nothing and is logged.
void SetLanguage(std::string_view name);
// Raised after the language has become another.
Event<>& OnLanguageChanged();

// The term in the current language; empty if there is no such term. The text lives as long as the
// App.
const std::string& Translate(std::string_view key);

// The keys of all terms, sorted.
std::vector<std::string> Terms();
// The term as it is written for that language, without a stand-in.
const std::string& TranslationIn(std::string_view language, std::string_view key);

}  // namespace kalvora::Localization
