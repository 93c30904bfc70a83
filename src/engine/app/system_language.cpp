/*
 * Looks up a language's English name in a fixed table of two-letter codes. Several codes may share
 * a name, so a name cannot be turned back into one code.
 */
#include "engine/app/system_language.hpp"

#include <utility>

namespace kalvora {
namespace {

// Phones still report Hebrew and Indonesian by their former codes, and Norwegian by its two
// written forms; Serbian, Croatian and Bosnian are the one Serbo-Croatian.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},      {"ar", "Arabic"},         {"eu", "Basque"},
    {"be", "Belarusian"},     {"bg", "Bulgarian"},      {"ca", "Catalan"},
    {"zh", "Chinese"},        {"cs", "Czech"},          {"da", "Danish"},
    {"nl", "Dutch"},          {"en", "English"},        {"et", "Estonian"},
    {"fo", "Faroese"},        {"fi", "Finnish"},        {"fr", "French"},
    {"de", "German"},         {"el", "Greek"},          {"he", "Hebrew"},
    {"iw", "Hebrew"},         {"hi", "Hindi"},          {"hu", "Hungarian"},
    {"is", "Icelandic"},      {"id", "Indonesian"},     {"in", "Indonesian"},
    {"it", "Italian"},        {"ja", "Japanese"},       {"ko", "Korean"},
    {"lv", "Latvian"},        {"lt", "Lithuanian"},     {"no", "Norwegian"},
    {"nb", "Norwegian"},      {"nn", "Norwegian"},      {"pl", "Polish"},
    {"pt", "Portuguese"},     {"ro", "Romanian"},       {"ru", "Russian"},
    {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"},
    {"bs", "Serbo-Croatian"}, {"sk", "Slovak"},         {"sl", "Slovenian"},
    {"es", "Spanish"},        {"sv", "Swedish"},        {"th", "Thai"},
    {"tr", "Turkish"},        {"uk", "Ukrainian"},      {"vi", "Vietnamese"}};

}  // namespace

// Matches the whole code, letter case included: "pt" gives "Portuguese", while "PT" and "pt-BR"
// run through the table and give kUnknownLanguage. A caller with a regional tag has to cut it to
// its first part beforehand. The view returned points at a string literal, so it stays valid for
// the whole run.
std::string_view LanguageName(std::string_view code) {
  for (const auto& [known, name] : kLanguages) {
    if (known == code) return name;
  }
  return kUnknownLanguage;
}

}  // namespace kalvora
