// The bases that give a manager its single instance. They differ in where the instance comes from
// and in what happens when there is none. "Single" means one in the running App.
#pragma once

#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora {

// A manager that a template places in the scene. The first one created is the instance. A subclass
// that overrides OnCreated or OnDestroy calls this base's first.
template <class T>
class SceneSingleton : public Component {
 public:
  // Never creates one: null if the scene has none, as while it is torn down.
  static T* Ins() {
    Ref<T>& instance = AppState<Registration>().m_Instance;
    if (!instance) instance = Scene::FindFirst<T>();
    if (!instance) Log::Info("发现空的mgr【{}】不再生成了现在", TypeName(typeid(T)));
    return instance;
  }

 protected:
  virtual void OnCreated() {
    Ref<T>& instance = AppState<Registration>().m_Instance;
    if (!instance) instance = static_cast<T*>(this);
  }

  void OnDestroy() override { AppState<Registration>().m_Instance = nullptr; }

 private:
  struct Registration {
    Ref<T> m_Instance;
  };

  void OnCreate() final { OnCreated(); }
};

// What the two self-creating bases share: the instance is found in the scene or else made on a
// node of its own, which survives scene loads.
template <class T>
class SelfCreatingComponent : public Component {
 public:
  // Neither searches nor creates, so it is safe while the App is torn down.
  static bool BoolInstance() { return Registered() != nullptr; }

 protected:
  static Ref<T>& Registered() { return AppState<Registration>().instance; }

  static T& FindOrCreate() {
    if (!Registered()) Registered() = Scene::FindFirst<T>();
    if (Registered()) return *Registered();

    // Inactive until it is registered, as its OnCreate may already ask for the instance.
    Node& holder = Node::Create(TypeName(typeid(T)));
    holder.KeepAcrossScenes();
    holder.SetActive(false);
    T& instance = holder.Add<T>();
    Registered() = &instance;
    holder.SetActive(true);
    return instance;
  }

 private:
  struct Registration {
    Ref<T> instance;
  };
};

namespace Tool {

template <class T>
class SingleComponent : public SelfCreatingComponent<T> {
 public:
  static T& Instance() { return GetInstance(); }

  static T& GetInstance() {
    if (T* instance = SingleComponent::Registered()) return *instance;
    Log::Info("null == instance  {}", TypeName(typeid(T)));
    return SingleComponent::FindOrCreate();
  }
};

}  // namespace Tool

namespace Vantor {

// The SDK layer's silent twin of Tool::SingleComponent.
template <class T>
class VantorSingleComponent : public SelfCreatingComponent<T> {
 public:
  static T& Ins() { return GetInstance(); }
  static T& GetInstance() { return VantorSingleComponent::FindOrCreate(); }
};

}  // namespace Vantor

// A plain object, made on first use.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Ins() { return AppState<T>(); }
  virtual void Dispose() {}
};

}  // namespace kalvora
