// The base of every popup, and the convention that they all follow:
//
//   class ExitSure : public PopUpOf<ExitSure> {
//    public:
//     static ExitSure* Show() { return Open("ExitPanel/ExitSure"); }
//    private:
//     void Bind(Binder& binder) override;
//     void OnCreate() override;  // Calls PopUpOf::OnCreate first, then binds its buttons.
//   };
//
// The folder's registration then says `PopManager::Register<ExitSure>(PopType::ExitSure)`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/app_state.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

// A popup is in the popup manager's books from its creation until it is hidden, closed or, as by a
// scene load, destroyed. Overrides call these steps of the base.
class PopUp : public Component {
 public:
  // Puts a hidden popup back in the books; the caller activates its node.
  virtual void OnShow();
  // Deactivates the view, which stays for reuse.
  virtual void OnHide();
  // Destroys the view: its links read null from here on.
  virtual void OnClose();

 protected:
  void OnCreate() override;
  void OnDisable() override;

  void LogAlreadyOpen() const;
  static void LogRefusal(const std::string& className);

 private:
  void Report(std::string_view step, bool open);

  bool registered_ = false;
};

// Gives the popup class T its `instance`, `BoolPop`, the refusal of a second copy and the making
// of its view.
template <class T>
class PopUpOf : public PopUp {
 public:
  // The popup while its view exists, else null.
  static T* instance() { return AppState<Statics>().instance; }

  static bool BoolPop() {
    T* open = instance();
    if (open) open->LogAlreadyOpen();
    return open != nullptr;
  }

 protected:
  // Makes the view; null if the popup is open already. `prepare` gets the popup when it is bound
  // and before its OnCreate, to hand it the arguments that OnCreate needs.
  template <std::invocable<T&> Prepare>
  static T* Open(std::string_view view, Prepare prepare) {
    if (T::BoolPop()) {
      LogRefusal(TypeName(typeid(T)));
      return nullptr;
    }
    Node& root = InstantiateInactive(view);
    T* popup = root.Get<T>();
    if (!popup) FailOnNullRef();
    prepare(*popup);
    root.SetActive(true);
    return popup;
  }

  static T* Open(std::string_view view) {
    return Open(view, [](T&) {});
  }

  void OnCreate() override {
    AppState<Statics>().instance = static_cast<T*>(this);
    PopUp::OnCreate();
  }

 private:
  struct Statics {
    Ref<T> instance;
  };
};

}  // namespace kalvora
