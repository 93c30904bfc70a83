// The way to the test keys, so that one developer switch turns them all on or off.
#pragma once

#include "core/dev_config.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"

namespace kalvora::KeybordMgr {

// Whether the test key went down in this frame. A letter typed into a form is no test key.
inline bool GetKeyDown(Key key) {
  return Input::KeyDown(key) && DevConfig::Ins().isUseTestKeyBoard && !InputField::Focused();
}

}  // namespace kalvora::KeybordMgr
