// Reads what is on the running game's screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/host.hpp"
#include "engine/json/json.hpp"
#include "engine/scene/node.hpp"

namespace kalvora {

// A path is names joined by "/", each at or anywhere below the one before. A name is a node's, or
// the class of a component on it. Visible nodes match, in hierarchy order; "#N" at the end takes
// match N, from 0.
Node* FindVisible(std::string_view path);
// Throws if there is no match.
Node& RequireVisible(std::string_view path);

// The names from the root down to the node.
std::string PathOf(const Node& node);

// A visible text or control.
struct UiItem {
  std::string path;
  Rect pixels;  // From the top left.
  std::optional<bool> interactable;
  std::optional<std::string> text;
  bool overflow = false;
};

// Those at and below the path's node; all of them for an empty path.
std::vector<UiItem> ListInterface(std::string_view path = "");

// The controls that a tap on their middle would press.
std::vector<Node*> ReachableControls();

// The arguments of a bridge call as a JSON array.
Json ArgumentsOf(const HostCall& call);

}  // namespace kalvora
