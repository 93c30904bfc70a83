// A picture from the resources. Loading one reads only its size, so a run that never draws decodes
// nothing. Its details are halvings: 0 is the file's own resolution, 1 half of it, and so on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/graphics/mesh.hpp"

namespace kalvora {

class Sprite final : public Picture {
 public:
  Sprite(std::string name, std::filesystem::path file, Vec2 size)
      : name_(std::move(name)), file_(std::move(file)), size_(size) {}

  // The name it was loaded by.
  const std::string& name() const { return name_; }

  Vec2 Size() const override { return size_; }
  int DetailFor(float pixelsPerUnit) const override;
  Bitmap Render(int detail) const override;

 private:
  std::string name_;
  std::filesystem::path file_;
  Vec2 size_;
};

// The sprite of that resource name, without its ending: "art/ui/card". Null if there is none. The
// same name gives the same sprite for as long as the App lives.
const Sprite* LoadSprite(std::string_view name);

bool ParseAttribute(std::string_view text, const Sprite*& value);

}  // namespace kalvora
