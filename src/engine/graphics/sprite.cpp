#include "engine/graphics/sprite.hpp"

#include <fstream>
#include <map>

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/resources/resources.hpp"

namespace kalvora {
namespace {

constexpr int kCoarsestDetail = 4;
// A rendering may be enlarged this much, so that a half-size window does not sit on the step
// between two details.
constexpr float kMaxEnlargement = 1.07f;

struct Sprites {
  std::map<std::string, Sprite, std::less<>> byName;
};

// A PNG file opens with these bytes, then its width and height as big-endian words.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

std::optional<Vec2> ReadPngSize(const std::filesystem::path& file) {
  std::string header(kPngOpening.size() + 8, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(header.data(), std::ssize(header)) || !header.starts_with(kPngOpening)) {
    return std::nullopt;
  }
  const auto wordAt = [&](std::size_t offset) {
    std::uint32_t word = 0;
    for (const unsigned char byte : header.substr(offset, 4)) word = word << 8 | byte;
    return static_cast<float>(word);
  };
  return Vec2{wordAt(kPngOpening.size()), wordAt(kPngOpening.size() + 4)};
}

}  // namespace

int Sprite::DetailFor(float pixelsPerUnit) const {
  int detail = 0;
  while (detail < kCoarsestDetail && pixelsPerUnit * (2 << detail) <= kMaxEnlargement) ++detail;
  return detail;
}

Bitmap Sprite::Render(int detail) const {
  // The build bakes each picture at half size too, which is a quarter of the work to decode.
  const auto half = detail > 0 ? Resources::Locate(name_ + ".half.png") : std::nullopt;
  std::optional<Bitmap> bitmap = ReadPng(half.value_or(file_));
  if (!bitmap) {
    Log::Error("The sprite {} is damaged", name_);
    return {};
  }
  const int halvings = half ? detail - 1 : detail;
  return halvings == 0 ? std::move(*bitmap) : Shrink(*bitmap, 1 << halvings);
}

const Sprite* LoadSprite(std::string_view name) {
  auto& sprites = AppState<Sprites>().byName;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;

  const std::string key(name);
  const auto file = Resources::Locate(key + ".png");
  const auto size = file ? ReadPngSize(*file) : std::nullopt;
  if (!size) return nullptr;
  return &sprites.try_emplace(key, key, *file, *size).first->second;
}

bool ParseAttribute(std::string_view text, const Sprite*& value) {
  value = LoadSprite(text);
  return value != nullptr;
}

}  // namespace kalvora
