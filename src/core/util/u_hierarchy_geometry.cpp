// The places, angles and sizes of nodes.
#include <functional>

#include "core/util/missing_node.hpp"
#include "core/util/u_hierarchy.hpp"
#include "core/util/vector2_extensions.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"

namespace kalvora::W::U_Hierarchy {
namespace {

using Vector2Extensions::RotateDeg;
using Vector2Extensions::TargetAngle;

constexpr float kHalfTurnDegrees = 180;
constexpr std::string_view kDiscSprite = "art/ui/circle";
constexpr float kDiscPixels = 128;

template <class T, class Member>
std::vector<T> OfEach(const Nodes& nodes, Member member) {
  std::vector<T> values;
  for (const Node* node : nodes) values.push_back(std::invoke(member, node->transform()));
  return values;
}

Vec2 RightOf(const Node& node) { return RotateDeg({1, 0}, node.transform().Rotation()); }
Vec2 UpOf(const Node& node) { return RotateDeg({0, 1}, node.transform().Rotation()); }

Vec2 MeshSize(const Node& node) {
  const auto* renderer = node.Get<SpriteRenderer>();
  return renderer ? renderer->Size() : node.transform().Size();
}

// The shape is one unit high.
void AddShape(Node& node, PrimitiveType shape) {
  auto& renderer = node.Add<SpriteRenderer>();
  renderer.size = {1, 1};
  if (shape != PrimitiveType::Cube) renderer.sprite = LoadSprite(kDiscSprite);
  if (shape != PrimitiveType::Capsule) return;
  // The disc at its own width, drawn out at its waist.
  renderer.size.x = kDiscPixels / kScreenUnitsPerWorldUnit;
  renderer.border = {.top = kDiscPixels / 2 - 1, .bottom = kDiscPixels / 2 - 1};
}

}  // namespace

std::vector<Vec2> GetSonPostion(Node* node, bool withSelf) {
  return OfEach<Vec2>(GetSonS(node, withSelf), &Transform::Position);
}

std::vector<Vec2> GetSonLocalPostion(Node* node, bool withSelf) {
  return OfEach<Vec2>(GetSonS(node, withSelf), &Transform::LocalPosition);
}

std::vector<float> GetSonEuler(Node* node, bool withSelf) {
  return OfEach<float>(GetSonS(node, withSelf), &Transform::Rotation);
}

std::vector<float> GetSonLocalEuler(Node* node, bool withSelf) {
  return OfEach<float>(GetSonS(node, withSelf), &Transform::localRotation);
}

std::vector<Vec2> GetChildrenPostion(Node* node, bool withSelf) {
  return OfEach<Vec2>(GetChildren(node, withSelf), &Transform::Position);
}

std::vector<Vec2> GetChildrenLocalPostion(Node* node, bool withSelf) {
  return OfEach<Vec2>(GetChildren(node, withSelf), &Transform::LocalPosition);
}

std::vector<float> GetChildrenEuler(Node* node, bool withSelf) {
  return OfEach<float>(GetChildren(node, withSelf), &Transform::Rotation);
}

std::vector<float> GetChildrenLocalEuler(Node* node, bool withSelf) {
  return OfEach<float>(GetChildren(node, withSelf), &Transform::localRotation);
}

float GetAngelWithoutY(Node* node, Node* target) {
  if (IsMissing(node) || IsMissing(target)) return 0;
  const Vec2 fromTarget = node->transform().Position() - target->transform().Position();
  return kHalfTurnDegrees - std::abs(TargetAngle(UpOf(*node), fromTarget));
}

float GetAngel(Node* a, Node* b) {
  if (IsMissing(a) || IsMissing(b)) return 0;
  const float angle = TargetAngle(UpOf(*b), RightOf(*a));
  Log::Info("夹角为：{}", angle);
  return angle;
}

Vec2 GetTrueSize(Node* node, W_SizeMode mode) {
  if (IsMissing(node)) return {};
  if (mode == W_SizeMode::根据mesh) return MeshSize(*node);
  if (const auto* collider = node->Get<Collider>()) return collider->Bounds().size;
  return node->transform().LocalToWorld().MapBounds({{}, MeshSize(*node)}).size;
}

Node* SetupObjectBySize(Node* node, std::string_view suffix, PrimitiveType shape, W_SizeMode mode) {
  if (IsMissing(node)) return nullptr;
  const Vec2 size = GetTrueSize(node, mode);
  const float side = std::max(size.x, size.y);
  Node& made = Node::Create(node->name() + std::string(suffix), node);
  made.transform().SetLocalPosition({});
  made.transform().localScale = shape == PrimitiveType::Cube ? size : Vec2{side, side};
  AddShape(made, shape);
  return &made;
}

}  // namespace kalvora::W::U_Hierarchy
