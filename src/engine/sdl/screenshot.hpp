// Draws the running App without a window, at Screen::PixelSize(). The graphics driver is started
// by the first picture, not before. One Screenshot may serve several Apps in a row.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/mesh.hpp"

namespace kalvora {

class Screenshot {
 public:
  Screenshot();
  ~Screenshot();

  // Both throw a std::runtime_error with one clear line if they cannot.
  Bitmap Take();
  void Save(const std::filesystem::path& pngFile);

  // How many the last picture took.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Stage;

  std::unique_ptr<Stage> stage_;
  int drawCalls_ = 0;
};

}  // namespace kalvora
