// Finds, lists, measures and changes the relatives of a node. Its sons are the nodes right below
// it, its children all nodes below it, active or not, and its brothers the sons of its parent.
//
// A missing node gives an error line and an empty result. A list is good until the frame ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace kalvora::W {

namespace U_Hierarchy {

using Nodes = std::vector<Node*>;

// Listing. Children come depth first, and `withSelf` puts the node before its sons or children.

Nodes GetSonS(Node* node, bool withSelf = false);
Nodes GetChildren(Node* node, bool withSelf = false);
Nodes GetChildren_Recursion(Node* node);
Nodes GetBrotherS(Node* node, bool withSelf = false);
Nodes GetSameNameBrotherS(Node* node, bool sameName, bool withSelf = false);
// The node, its parent and so on; at most 100.
Nodes GetAllParent(Node* node);
// Gives the node itself, as nodes have no tags.
inline Node* GetParentWithTag(Node* node, std::string_view /*tag*/) { return node; }
// The number of sons that are active in the hierarchy.
int GetActiveSon(Node* node);

// Logs their names. A node is its own scene object, so these two agree and the third only copies.
Nodes FindAllActiveTran();
inline constexpr auto& FindAllActiveObjects = FindAllActiveTran;
inline Nodes TranS_To_ObjectS(const Nodes& nodes) { return nodes; }

// The parent itself counts too.
bool IsSon(Node* node, Node* parent);
bool IsChild(Node* node, Node* parent);
bool IsContainChildren(const Nodes& nodes, Node* node);

// By name.

// The first whose name is `name`, or only contains it.
Node* GetSon(Node* node, std::string_view name, bool justContain = false);
Node* GetChild(Node* node, std::string_view name, bool justContain = false);
Node* GetBrother(Node* node, std::string_view name, bool justContain = false);
// The node's duplicate "Name (1)" beside it, also among the scene's roots.
Node* GetCtrlD(Node* node);

Nodes GetSonSContainMark(Node* node, std::string_view mark, bool withSelf = false);
// Those with `part` in the last n characters of their names.
Nodes GetChildrenWithString(Node* node, std::string_view part, int n);
bool IsChildrenNameContain(Node* node, std::string_view part);

std::vector<std::string> GetTranssName(const Nodes& nodes);
std::vector<std::string> GetChildrenName(Node* node, bool withSelf = false);
// "A_0/B_1": each level from the root down, with its index among the nodes of that name there.
// The scene is never named, whatever `withScene` says.
std::string GetHierarchyPathName(Node* node, std::string_view pathMark,
                                 std::string_view sameNameMark, bool withScene = false);
// 3 for "Fruit(3)"; else an error line and 0.
int Get括号内的Index(Node* node);

// These pair two lists, or the children of two nodes, by position, and give nodes of the first or
// of the second. The other may not be the shorter.

// Where the names differ.
Nodes CompareStrsReturnStrs(const Nodes& list1, const Nodes& list2, bool byFirst);
Nodes CompareChildrenNameReturnTrans(Node* node1, Node* node2, bool byFirst);

// Where the second name sorts after the first and holds `mark` followed by `lastTwoNumber` in two
// digits; or, with kAnyNumber, holds `mark` in its last n characters.
constexpr int kAnyNumber = 999;
Nodes GetAddedStrTrans(const Nodes& list1, const Nodes& list2, std::string_view mark, int n,
                       bool isFirst, int lastTwoNumber = kAnyNumber);
Nodes GetAddedStrTrans(Node* node1, Node* node2, std::string_view mark, int n, bool isFirst,
                       int lastTwoNumber = kAnyNumber);

// Changing. A node that moves keeps its local placement.

void SetParent(Node* node, Node* parent);
// Moves every child, however deep, beside `target`; without one, beside the node.
void RemoveChildren(Node* node, Node* target = nullptr);

// Hides all brothers, and with `activeSelf` shows the node.
void InactiveBrother(Node* node, bool activeSelf);
// Hides all sons, but shows `except`.
void InActiveSon(Node* node, Node* except = nullptr);

// A destroyed node leaves the tree at once and is freed when the frame ends, so one routine serves
// for both the deferred and the immediate form.
void DestroyAllSon(Node* node);
inline constexpr auto& DestoryAllSon = DestroyAllSon;
inline constexpr auto& DestroyImmediateAllSon = DestroyAllSon;
inline constexpr auto& DestoryAllSonImmediate = DestroyAllSon;

// Geometry. The scene is flat: a rotation is one angle in degrees, a node's right is its own x
// axis, and its up and its forward are its own y axis.

std::vector<Vec2> GetSonPostion(Node* node, bool withSelf = false);
std::vector<Vec2> GetSonLocalPostion(Node* node, bool withSelf = false);
std::vector<float> GetSonEuler(Node* node, bool withSelf = false);
std::vector<float> GetSonLocalEuler(Node* node, bool withSelf = false);
std::vector<Vec2> GetChildrenPostion(Node* node, bool withSelf = false);
std::vector<Vec2> GetChildrenLocalPostion(Node* node, bool withSelf = false);
std::vector<float> GetChildrenEuler(Node* node, bool withSelf = false);
std::vector<float> GetChildrenLocalEuler(Node* node, bool withSelf = false);

// From 0, when the node faces the target, to 180, when it has its back to it.
float GetAngelWithoutY(Node* node, Node* target);
// The signed angle from a's right to b's up. It is logged.
float GetAngel(Node* a, Node* b);

enum class W_SizeMode {
  根据collider,  // The collider's bounds in the world; without one, those of a box around the mesh.
  根据mesh,      // The sprite, or else the node's rectangle, before the node's scale.
};

Vec2 GetTrueSize(Node* node, W_SizeMode mode);

// A disc, an upright pill and a square.
enum class PrimitiveType { Sphere, Capsule, Cube };

// Puts a white shape below the node. A cube gets the node's size, the others its greater side.
Node* SetupObjectBySize(Node* node, std::string_view suffix, PrimitiveType shape, W_SizeMode mode);

}  // namespace U_Hierarchy

namespace U_HierarchyExtern {

using U_Hierarchy::GetBrother;
using U_Hierarchy::GetBrotherS;
using U_Hierarchy::GetChild;
using U_Hierarchy::GetChildren;
using U_Hierarchy::GetSameNameBrotherS;
using U_Hierarchy::GetSon;
using U_Hierarchy::GetSonS;

// Shows the node at its new parent's origin, neither turned nor scaled.
void SetParentAndInitZero(Node* node, Node* parent);

}  // namespace U_HierarchyExtern

}  // namespace kalvora::W
