// Marks a view whose showings are counted: `<Impression sort="Shop" position="MainPage"/>`.
#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kalvora {

class Impression final : public Component {
 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;

  std::string sort;
  std::string position;
};

}  // namespace kalvora
