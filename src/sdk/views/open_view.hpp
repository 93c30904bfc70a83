// The one open copy of an SDK view. Its template is "Vantor/" and the class's name, with the
// component on the root. A view closes by destroying its node.
#pragma once

#include "engine/base/app_state.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

template <class View>
class OpenView {
 public:
  // Null while the view is closed.
  static View* Find() { return AppState<OpenView>().s_popup; }

  static View& FindOrOpen() {
    Ref<View>& view = AppState<OpenView>().s_popup;
    if (!view) view = Instantiate("Vantor/" + TypeName(typeid(View))).template Get<View>();
    return *view;
  }

 private:
  Ref<View> s_popup;
};

}  // namespace kalvora
