#include "engine/json/json.hpp"

#include <nlohmann/json.hpp>

namespace kalvora {

Json ParseJson(std::string_view text) {
  // Copying and writing a document recurse, so a hostile depth would exhaust the stack.
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  return tooDeep ? Json(Json::value_t::discarded) : std::move(json);
}

std::string WriteJson(const Json& json) {
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace kalvora
