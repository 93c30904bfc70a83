#include "engine/ui/layout.hpp"

#include <bit>

#include "engine/base/app_state.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_fitter.hpp"
#include "engine/ui/surfaces.hpp"

namespace kalvora {
namespace {

// A dimensions-changed step may ask for another pass; what is unsettled after these waits a frame.
constexpr int kMaxRounds = 4;

struct Running {
  std::vector<LayoutController*> controllers;
};

// Transforms are plain data that anybody may write, so changes to them are found by comparing this
// digest of a node's size and of its children. Their positions are left out, so that a tween may
// shake or slide one.
std::size_t Signature(const Node& node) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash = std::bit_cast<std::uint64_t>(node.transform().Size());
  const auto mix = [&](std::uint64_t value) { hash = std::rotl(hash * kPrime, 29) ^ value; };
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (!child.IsActive()) continue;
    mix(child.serial());
    mix(std::bit_cast<std::uint64_t>(child.transform().sizeDelta));
  }
  return static_cast<std::size_t>(hash);
}

// The node above whose layout depends on this one's size: the group that it is in, or the list that
// grows with it from beyond the viewport.
Node* DependentOf(const Node& node) {
  Node* parent = node.parent();
  if (!parent || FirstRunning<LayoutGroup>(*parent)) return parent;
  Node* list = parent->parent();
  return list && FirstRunning<ScrollFitter>(*list) ? list : nullptr;
}

}  // namespace

class LayoutPass {
 public:
  static void MarkDirty(const Node& node) {
    ForEachRunning<LayoutController>(node, [](LayoutController& each) { each.dirty_ = true; });
  }

  static void Run(Node& changed) {
    Node* root = &changed;
    while (Node* dependent = DependentOf(*root)) root = dependent;

    LayoutPass pass;
    pass.Gather(*root);
    for (const Axis axis : {Axis::x, Axis::y}) pass.Settle(axis);
    pass.Finish();
  }

 private:
  // From the top down, and on each node the groups last.
  void Gather(const Node& node) {
    const auto first = std::ssize(controllers_);
    ForEachRunning<LayoutController>(
        node, [this](LayoutController& each) { controllers_.emplace_back(&each); });
    std::partition(controllers_.begin() + first, controllers_.end(),
                   [](LayoutController* each) { return !dynamic_cast<LayoutGroup*>(each); });
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (node.Child(i).IsActive()) Gather(node.Child(i));
    }
  }

  void Settle(Axis axis) {
    for (LayoutController* controller : controllers_) controller->LayOut(axis);
  }

  void Finish() {
    for (LayoutController* controller : controllers_) {
      controller->signature_ = Signature(controller->node());
      controller->dirty_ = false;
    }
    for (LayoutController* controller : controllers_) {
      if (!controller) continue;
      const Vec2 size = controller->transform().Size();
      if (std::exchange(controller->reportedSize_, size) != size) controller->OnDimensionsChanged();
    }
  }

  std::vector<Ref<LayoutController>> controllers_;
};

void MarkLayoutDirty(Node& node) {
  LayoutPass::MarkDirty(node);
  if (node.parent()) LayoutPass::MarkDirty(*node.parent());
}

void LayOutNow(Node& node) { LayoutPass::Run(node); }

LayoutWish WishOf(const Node& node, Axis axis) {
  const LayoutElement* element = FirstRunning<LayoutElement>(node);
  LayoutWish wish{.flexible = element ? element->flexible : 0};
  if (element && Along(element->preferred, axis) >= 0) {
    wish.length = Along(element->preferred, axis);
    return wish;
  }

  if (LayoutSource* source = FirstRunning<LayoutSource>(node)) {
    const ContentSizeFitter* fitter = FirstRunning<ContentSizeFitter>(node);
    wish.length = axis == Axis::x ? source->PreferredWidth() : source->PreferredHeight();
    wish.yields = !fitter || !fitter->Fits(axis);
  } else {
    wish.length = Along(node.transform().Size(), axis);
  }
  if (element) {
    const float max = Along(element->max, axis);
    wish.length = std::max(wish.length, Along(element->min, axis));
    if (max >= 0) wish.length = std::min(wish.length, max);
  }
  return wish;
}

void SetLength(Node& node, Axis axis, float length) {
  Transform& transform = node.transform();
  Vec2 size = transform.Size();
  if (std::exchange(Along(size, axis), length) != length) transform.SetSize(size);
}

void LayoutController::UpdateAll() {
  const auto& controllers = AppState<Running>().controllers;
  for (int round = 0; round < kMaxRounds; ++round) {
    bool settled = true;
    for (std::size_t i = 0; i < controllers.size(); ++i) {
      LayoutController& controller = *controllers[i];
      if (!controller.dirty_ && controller.signature_ == Signature(controller.node())) continue;
      LayoutPass::Run(controller.node());
      settled = false;
    }
    if (settled) return;
  }
}

void LayoutController::OnEnable() {
  AppState<Running>().controllers.push_back(this);
  dirty_ = true;
}

void LayoutController::OnDisable() {
  std::erase(AppState<Running>().controllers, this);
  MarkLayoutDirty(node());
}

}  // namespace kalvora
