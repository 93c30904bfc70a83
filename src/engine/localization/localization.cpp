/*
 * Answers text lookups by key from two tables held as app state. The language table keeps names,
 * codes and the index of the current language; the term table keeps a list of texts per key,
 * indexed by that same language order. Building the terms therefore consults the language codes.
 * Translate joins the two and falls back to language 0, while TranslationIn leaves a gap empty.
 */
#include "engine/localization/localization.hpp"

#include <algorithm>
#include <map>

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/xml.hpp"
#include "engine/templates/attributes.hpp"

namespace kalvora::Localization {
namespace {

constexpr char kLanguagesResource[] = "Languages.xml";
constexpr char kTermsFolder[] = "Terms";

// Lookups return references, so a miss needs a string that outlives the call.
const std::string kNoText;

// An item that is not listed gives list.size(), which callers test for or hand to Find, where it
// counts as a miss.
std::size_t IndexOf(const std::vector<std::string>& list, std::string_view item) {
  return std::ranges::find(list, item) - list.begin();
}

struct LanguageTable {
  LanguageTable() {
    const auto root = LoadXml(kLanguagesResource);
    // Language() indexes names without a check, so at least one entry must exist from here on.
    if (!root || root->children.empty()) {
      throw ResourceError(std::string(kLanguagesResource) + ": no language is listed");
    }
    for (const XmlElement& language : root->children) {
      Attributes attributes(language);
      attributes.Require("name", names.emplace_back());
      attributes.Require("code", codes.emplace_back());
      attributes.CheckAllRead();
    }
  }

  std::vector<std::string> names;
  std::vector<std::string> codes;
  std::size_t current = 0;
  Event<> onChanged;
};

class TermTable {
 public:
  TermTable() {
    for (const std::string& resource : Resources::List(kTermsFolder)) {
      const auto root = resource.ends_with(".xml") ? LoadXml(resource) : std::nullopt;
      if (!root) continue;
      for (const XmlElement& term : root->children) Add(term);
    }
  }

  const std::string& Find(std::string_view key, std::size_t language) const {
    const auto term = terms_.find(key);
    // With 3 languages an unknown one arrives as 3, and 3 >= 3 yields the empty text.
    if (term == terms_.end() || language >= term->second.texts.size()) return kNoText;
    return term->second.texts[language];
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, term] : terms_) keys.push_back(key);
    return keys;
  }

 private:
  struct Term {
    std::string origin;
    std::vector<std::string> texts;  // In the order of the languages.
  };

  void Add(const XmlElement& element) {
    std::string key;
    Attributes(element).Require("key", key);
    // try_emplace leaves an existing entry alone, so the message names the origin of the first
    // one.
    const auto [entry, isNew] = terms_.try_emplace(key, Term{element.origin});
    Term& term = entry->second;
    if (!isNew) element.Fail(fmt::format("the term {} is already in {}", key, term.origin));

    const std::vector<std::string>& codes = AppState<LanguageTable>().codes;
    // Each language gets an empty slot, and one that no translation fills stays empty, which is
    // how Translate recognises a gap.
    term.texts.resize(codes.size());
    for (const XmlElement& translation : element.children) {
      const std::size_t language = IndexOf(codes, translation.name);
      if (language == codes.size()) translation.Fail("no language has this code");
      if (!term.texts[language].empty()) translation.Fail("the term has this language twice");
      term.texts[language] = translation.text;
    }
  }

  // The transparent std::less<> lets find take a string_view as it is, and the map's order makes
  // Keys sorted.
  std::map<std::string, Term, std::less<>> terms_;
};

}  // namespace

std::vector<std::string> Languages() { return AppState<LanguageTable>().names; }

const std::string& Language() {
  const LanguageTable& languages = AppState<LanguageTable>();
  return languages.names[languages.current];
}

void SetLanguage(std::string_view name) {
  LanguageTable& languages = AppState<LanguageTable>();
  const std::size_t index = IndexOf(languages.names, name);
  if (index == languages.names.size()) return Log::Error("There is no language {}", name);
  if (index == languages.current) return;
  // Set before the event, so that listeners who translate again get the new language.
  languages.current = index;
  languages.onChanged();
}

Event<>& OnLanguageChanged() { return AppState<LanguageTable>().onChanged; }

const std::string& Translate(std::string_view key) {
  const TermTable& terms = AppState<TermTable>();
  const std::string& text = terms.Find(key, AppState<LanguageTable>().current);
  return text.empty() ? terms.Find(key, 0) : text;
}

std::vector<std::string> Terms() { return AppState<TermTable>().Keys(); }

const std::string& TranslationIn(std::string_view language, std::string_view key) {
  return AppState<TermTable>().Find(key, IndexOf(AppState<LanguageTable>().names, language));
}

}  // namespace kalvora::Localization
