#include "core/util/u_vector.hpp"

#include <array>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace kalvora {
namespace {

template <std::size_t Count>
std::optional<std::array<float, Count>> ReadComponents(std::string_view text) {
  const std::string bare = ReplaceAll(ReplaceAll(text, "(", ""), ")", "");
  const std::vector<std::string_view> parts = Split(bare, ',');
  std::array<float, Count> components{};
  for (std::size_t i = 0; i < Count; ++i) {
    const auto number = i < parts.size() ? ParseNumber<float>(parts[i]) : std::nullopt;
    if (!number) {
      Log::Error("Not a vector of {} numbers: {}", Count, text);
      return std::nullopt;
    }
    components[i] = *number;
  }
  return components;
}

}  // namespace

std::optional<Vec3> W::U_Str_Extren::ToVec3(std::string_view text) {
  const auto components = ReadComponents<3>(text);
  if (!components) return std::nullopt;
  const auto [x, y, z] = *components;
  return Vec3{x, y, z};
}

}  // namespace kalvora
