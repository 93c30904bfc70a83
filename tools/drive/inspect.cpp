/*
 * Walks the scene's node trees to find, list and name what the player can see. The three recursive
 * collectors skip an inactive node with all that is below it, test the node itself, and then go
 * down to its children, so a parent comes before its children. FindVisible and ListInterface start
 * them from a path or from the roots, and ReachableControls also asks the hit test.
 */
#include "drive/inspect.hpp"

#include <nlohmann/json.hpp>
#include <span>

#include "engine/app/screen.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

bool AnswersTo(const Node& node, std::string_view name) {
  return node.name() == name || std::ranges::any_of(node.components(), [&](const auto& component) {
           const Component& instance = *component;
           // typeid on a reference gives the class of the object itself, not Component, so a path
           // can name the derived class.
           return TypeName(typeid(instance)) == name;
         });
}

// `above` are the path's names before the last that no ancestor has answered to yet.
void CollectMatches(Node& node, std::span<const std::string_view> above, std::string_view last,
                    std::vector<Node*>& matches) {
  if (!node.IsActiveInHierarchy()) return;
  while (!above.empty() && AnswersTo(node, above.front())) above = above.subspan(1);
  // One node may answer to several names in a row. For "Shop/Button", a node Shop that carries a
  // Button component uses up `above` and answers to the last name too, so it matches by itself.
  if (above.empty() && AnswersTo(node, last) && IsVisible(node)) matches.push_back(&node);
  // `above` is passed by value, so a name answered in one branch is still open in its siblings.
  for (Node* child : node.Children()) CollectMatches(*child, above, last, matches);
}

void CollectItems(const Node& node, std::vector<UiItem>& items) {
  if (!node.IsActiveInHierarchy()) return;
  const Selectable* control = ControlOf(node);
  Text* text = node.Get<Text>();
  // A text that is not running or is empty counts as none, so its node is listed only if it is a
  // control too.
  if (text && (!text->IsRunning() || text->text().empty())) text = nullptr;

  if ((control || text) && IsVisible(node)) {
    UiItem& item = items.emplace_back(
        UiItem{PathOf(node), Screen::ToPixels().MapBounds(node.transform().WorldRect())});
    // Stays unset for a plain text, which tells it from a control that is disabled.
    if (control) item.interactable = control->IsInteractable();
    if (text) item.text = text->text();
    item.overflow = text && text->Overflows();
  }
  for (const Node* child : node.Children()) CollectItems(*child, items);
}

void CollectReachable(Node& node, std::vector<Node*>& controls) {
  if (!node.IsActiveInHierarchy()) return;
  const Selectable* control = ControlOf(node);
  // The hit test at the node's middle has to give this very node, which leaves out a control that
  // is covered there.
  if (control && control->IsInteractable() && IsVisible(node) &&
      TapTarget(VisibleRect(node).Center()) == &node) {
    controls.push_back(&node);
  }
  for (Node* child : node.Children()) CollectReachable(*child, controls);
}

// Whole numbers go without a fraction, whatever their type.
template <class T>
Json ToJson(const T& argument) {
  if constexpr (std::is_floating_point_v<T>) {
    // 2.0 is formatted as "2" and so read back as a whole number. Infinity and NaN have no form in
    // JSON and become null.
    return std::isfinite(argument) ? ParseJson(fmt::format("{}", argument)) : Json();
  } else {
    return argument;
  }
}

}  // namespace

Node* FindVisible(std::string_view path) {
  const std::size_t mark = path.rfind('#');
  // Without a mark the first match is taken. A mark with no number after it gives -1, which no
  // match can have.
  const int index = mark == path.npos ? 0 : ParseNumber<int>(path.substr(mark + 1)).value_or(-1);
  const std::vector<std::string_view> names = Split(path.substr(0, mark), '/');

  std::vector<Node*> matches;
  for (const auto& root : Scene::Roots()) {
    // Matches gather over the roots in turn, so "#N" counts through the whole scene. "A/B#2" looks
    // for B at or below A and takes the third.
    CollectMatches(*root, std::span(names).first(names.size() - 1), names.back(), matches);
  }
  return index >= 0 && index < std::ssize(matches) ? matches[index] : nullptr;
}

Node& RequireVisible(std::string_view path) {
  Node* node = FindVisible(path);
  if (!node) throw std::runtime_error(fmt::format("{} is missing or hidden", path));
  return *node;
}

std::string PathOf(const Node& node) {
  if (!node.parent()) return node.name();
  // A node without a name only groups others, and a path may skip it.
  return node.name().empty() ? PathOf(*node.parent()) : PathOf(*node.parent()) + "/" + node.name();
}

std::vector<UiItem> ListInterface(std::string_view path) {
  std::vector<UiItem> items;
  if (!path.empty()) {
    // A path without a match throws here, while an empty scene just gives an empty list.
    CollectItems(RequireVisible(path), items);
  } else {
    for (const auto& root : Scene::Roots()) CollectItems(*root, items);
  }
  return items;
}

std::vector<Node*> ReachableControls() {
  std::vector<Node*> controls;
  for (const auto& root : Scene::Roots()) CollectReachable(*root, controls);
  return controls;
}

Json ArgumentsOf(const HostCall& call) {
  Json arguments = Json::array();
  for (const HostArgument& argument : call.args) {
    arguments.push_back(std::visit([](const auto& value) { return ToJson(value); }, argument));
  }
  return arguments;
}

}  // namespace kalvora
