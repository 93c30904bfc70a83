// Plays the keyframe clips that are written inside its element, one at a time, on game time:
//
//   <Animator autoplay="pop">
//     <clip name="pop" next="idle">
//       <scale node="card" keys="0: 0.6, 0.3: 1 OutBack"/>
//       <alpha keys="0: 0, 0.15: 1"/>
//     </clip>
//     <clip name="idle" loop="true">
//       <position node="gift" ease="InOutSine" keys="0: 0 0, 0.8: 0 12, 1.6: 0 0"/>
//       <rotation node="rays" keys="0: 0, 1.6: 30"/>
//       <active node="spark" keys="0: true, 0.4: false"/>
//     </clip>
//   </Animator>
//
// `autoplay` starts a clip whenever the component is enabled. Position, rotation and scale are
// relative to what the template gives the node. docs/templates.md has the details.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.hpp"
#include "engine/base/event.hpp"
#include "engine/scene/component.hpp"

namespace kalvora {

class Animator : public Component {
 public:
  // Shows the clip's first pose at once; its time runs while the component does. Without `loop`
  // the clip's own attribute decides. An unknown name is logged and changes nothing.
  void Play(std::string_view name, bool loop);
  void Play(std::string_view name);
  // Leaves the nodes as they are.
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }

  // Raised with its name when a clip that does not loop has reached its last pose.
  Event<const std::string&> OnCompleted;

 private:
  void Bind(Binder& binder) override;
  void OnEnable() override;
  void Update() override;

  const Clip* Find(std::string_view name) const;

  std::vector<Clip> clips_;
  std::string autoplay_;
  const Clip* playing_ = nullptr;
  double time_ = 0;
  std::int64_t startFrame_ = 0;
  bool loop_ = false;
};

}  // namespace kalvora
