// A prize's picture, by the name that the server gives the prize. While there is no picture of
// that name, the one from the template stands in.
#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace kalvora {

class Image;
class Sprite;

class ItemIcon final : public Component {
 public:
  // Shows "Exchange/icon/" and the name.
  void SetData(std::string_view iconname);
  void SetPath(std::string_view path);

 private:
  void Bind(Binder& binder) override;

  Ref<Image> m_icon;
  const Sprite* standIn_ = nullptr;
};

}  // namespace kalvora
