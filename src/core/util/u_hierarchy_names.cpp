// Finding and comparing nodes by their names.
#include <algorithm>

#include "core/util/missing_node.hpp"
#include "core/util/u_hierarchy.hpp"
#include "core/util/u_string.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/scene.hpp"

namespace kalvora::W::U_Hierarchy {
namespace {

Nodes Named(Nodes nodes, std::string_view name, bool justContain) {
  std::erase_if(nodes, [&](const Node* node) {
    return justContain ? !Contains(node->name(), name) : node->name() != name;
  });
  return nodes;
}

Node* First(const Nodes& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

// The node and its brothers; for a root, all roots.
Nodes LevelOf(const Node& node) {
  if (node.parent()) return node.parent()->Children();
  Nodes roots;
  for (const auto& root : Scene::Roots()) roots.push_back(root.get());
  return roots;
}

template <class NamesMatch>
Nodes PickByPairedNames(const Nodes& list1, const Nodes& list2, bool fromFirst, NamesMatch match) {
  const Nodes& source = fromFirst ? list1 : list2;
  if (source.size() > std::min(list1.size(), list2.size())) {
    Log::Error("Cannot pair lists of {} and {} nodes", list1.size(), list2.size());
    return {};
  }
  Nodes picked;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (IsMissing(list1[i]) || IsMissing(list2[i])) return {};
    if (match(list1[i]->name(), list2[i]->name())) picked.push_back(source[i]);
  }
  return picked;
}

}  // namespace

Node* GetSon(Node* node, std::string_view name, bool justContain) {
  return First(Named(GetSonS(node), name, justContain));
}

Node* GetChild(Node* node, std::string_view name, bool justContain) {
  return First(Named(GetChildren(node), name, justContain));
}

Node* GetBrother(Node* node, std::string_view name, bool justContain) {
  return First(Named(GetBrotherS(node, true), name, justContain));
}

Node* GetCtrlD(Node* node) {
  return IsMissing(node) ? nullptr : First(Named(LevelOf(*node), node->name() + " (1)", false));
}

Nodes GetSonSContainMark(Node* node, std::string_view mark, bool withSelf) {
  return Named(GetSonS(node, withSelf), mark, true);
}

Nodes GetChildrenWithString(Node* node, std::string_view part, int n) {
  Nodes children = GetChildren(node);
  std::erase_if(children,
                [&](Node* child) { return !U_String::JudeLastContain(child->name(), part, n); });
  return children;
}

bool IsChildrenNameContain(Node* node, std::string_view part) {
  return GetChild(node, part, true) != nullptr;
}

std::vector<std::string> GetTranssName(const Nodes& nodes) {
  std::vector<std::string> names;
  for (const Node* node : nodes) names.push_back(IsMissing(node) ? "" : node->name());
  return names;
}

std::vector<std::string> GetChildrenName(Node* node, bool withSelf) {
  return GetTranssName(GetChildren(node, withSelf));
}

std::string GetHierarchyPathName(Node* node, std::string_view pathMark,
                                 std::string_view sameNameMark, bool /*withScene*/) {
  std::string path;
  for (const Node* level : GetAllParent(node)) {
    const Nodes namesakes = Named(LevelOf(*level), level->name(), false);
    const auto index = std::ranges::find(namesakes, level) - namesakes.begin();
    path.insert(0, fmt::format("{}{}{}{}", level->name(), sameNameMark, index, pathMark));
  }
  return U_String::RemoveLast(path);
}

int Get括号内的Index(Node* node) {
  if (IsMissing(node)) return 0;
  const std::string digits = U_String::CutOutByStrng_Last(U_String::RemoveLast(node->name()), "(");
  const auto index = U_String::Is数字(digits) ? ParseNumber<int>(digits) : std::nullopt;
  if (!index) Log::Error("不符合末尾英文括号+数字的命名规则");
  return index.value_or(0);
}

Nodes CompareStrsReturnStrs(const Nodes& list1, const Nodes& list2, bool byFirst) {
  return PickByPairedNames(list1, list2, byFirst, std::not_equal_to{});
}

Nodes CompareChildrenNameReturnTrans(Node* node1, Node* node2, bool byFirst) {
  return CompareStrsReturnStrs(GetChildren(node1), GetChildren(node2), byFirst);
}

Nodes GetAddedStrTrans(const Nodes& list1, const Nodes& list2, std::string_view mark, int n,
                       bool isFirst, int lastTwoNumber) {
  const std::string numbered = std::string(mark) + U_String::IndexToString_2位数(lastTwoNumber);
  return PickByPairedNames(list1, list2, isFirst, [&](const auto& name1, const auto& name2) {
    if (name1 >= name2) return false;
    if (lastTwoNumber == kAnyNumber) return U_String::JudeLastContain(name2, mark, n);
    return Contains(name2, numbered);
  });
}

Nodes GetAddedStrTrans(Node* node1, Node* node2, std::string_view mark, int n, bool isFirst,
                       int lastTwoNumber) {
  return GetAddedStrTrans(GetChildren(node1), GetChildren(node2), mark, n, isFirst, lastTwoNumber);
}

}  // namespace kalvora::W::U_Hierarchy
