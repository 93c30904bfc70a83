#include "engine/templates/binder.hpp"

namespace kalvora {
namespace {

// Each name of the path is anywhere below the one before; the first may be `start` itself.
Node* Follow(Node& start, std::string_view path, bool mayBeStart) {
  Node* node = &start;
  for (const std::string_view name : Split(path, '/')) {
    if (!std::exchange(mayBeStart, false) || node->name() != name) node = node->FindBelow(name);
    if (!node) break;
  }
  return node;
}

}  // namespace

Node& Binder::RequireNode(std::string_view path) const {
  if (path == ".") return node_;
  if (Node* below = Follow(node_, path, false)) return *below;
  for (Node* scope = &node_; scope != root_.parent(); scope = scope->parent()) {
    if (Node* match = Follow(*scope, path, true)) return *match;
  }
  Fail(fmt::format("no node named {}", path));
}

}  // namespace kalvora
