/*
 * Checks the helpers that search, compare, move and measure nodes, on one small tree that the
 * fixture builds for each test. In the names of the helpers a son is a direct child, while
 * children are descendants at any depth, and both are listed in tree order. Inactive nodes are
 * included unless a helper is about active ones. A null node is reported as an error and gives an
 * empty result, so the tests compare the recorded errors as well.
 */
#include "core/util/u_hierarchy.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "support/engine_test.hpp"

namespace kalvora::W::U_Hierarchy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HierarchyTest : public EngineTest {
 protected:
  // The nodes below are created before this body runs, so hidden exists by then.
  HierarchyTest() { hidden->SetActive(false); }

  static Node* Make(const char* name, Node* parent = nullptr) {
    return &Node::Create(name, parent);
  }

  // The members are initialised in this order, so a parent must be declared before its children,
  // and siblings appear in the order written here.
  Node* root = Make("A");
  Node* first = Make("B", root);
  Node* deep = Make("Leaf(12)", first);
  Node* hidden = Make("Leaf", root);
  Node* second = Make("B", root);
};

TEST_F(HierarchyTest, ListsRelativesInTreeOrder) {
  EXPECT_THAT(GetSonS(root, true), ElementsAre(root, first, hidden, second));
  EXPECT_THAT(GetChildren(root), ElementsAre(first, deep, hidden, second));
  EXPECT_THAT(GetBrotherS(first), ElementsAre(hidden, second));
  EXPECT_THAT(GetSameNameBrotherS(second, true, true), ElementsAre(first, second));
  EXPECT_THAT(GetAllParent(deep), ElementsAre(deep, first, root));
  EXPECT_THAT(FindAllActiveObjects(), ElementsAre(root, first, deep, second));
  EXPECT_EQ(GetActiveSon(root), 2);
  // A node counts as its own son here, while a grandchild is a child but not a son.
  EXPECT_TRUE(IsSon(root, root) && IsSon(first, root) && IsChild(deep, root));
  EXPECT_FALSE(IsSon(deep, root) || IsChild(root, deep));

  for (int i = 0; i < 120; ++i) deep = Make("Deeper", deep);
  // The walk upwards starts with the node itself and stops at 100 entries, although more than 120
  // nodes lie on the way.
  EXPECT_EQ(GetAllParent(deep).size(), 100u);
}

TEST_F(HierarchyTest, FindsByName) {
  EXPECT_EQ(GetChild(root, "Leaf"), hidden);
  // With true, part of the name is enough, so Leaf(12) matches and comes first in tree order.
  EXPECT_EQ(GetChild(root, "Leaf", true), deep);
  EXPECT_EQ(GetSon(root, "Leaf(12)"), nullptr);
  EXPECT_EQ(GetBrother(hidden, "B"), first);
  EXPECT_THAT(GetSonSContainMark(root, "ea"), ElementsAre(hidden));
  // Leaf(12) also holds an f but is left out, as the f does not end its name.
  EXPECT_THAT(GetChildrenWithString(root, "f", 1), ElementsAre(hidden));
  EXPECT_FALSE(IsChildrenNameContain(root, "A"));
  const Node* duplicate = Make("A (1)");
  EXPECT_EQ(GetCtrlD(root), duplicate);
  EXPECT_EQ(GetCtrlD(first), nullptr);
  // The number counts only siblings of the same name: the second B gets 1, although it is the
  // third child.
  EXPECT_EQ(GetHierarchyPathName(second, "/", "_"), "A_0/B_1");
  EXPECT_EQ(Get括号内的Index(deep), 12);
  // A name without a number in brackets gives 0 together with an error.
  EXPECT_EQ(Get括号内的Index(root), 0);
  EXPECT_THAT(errors, ElementsAre("不符合末尾英文括号+数字的命名规则"));
}

TEST_F(HierarchyTest, PairsTwoTreesByPosition) {
  Node* other = Make("Other");
  Make("B", other);
  Node* marked = Make("Leaf_x07", other);
  Node* earlier = Make("A_x07", other);
  // The trees have four and three descendants. Without the strict flag only the common positions
  // are compared, and the nodes of the second tree whose names differ are returned.
  EXPECT_THAT(CompareChildrenNameReturnTrans(root, other, false), ElementsAre(marked, earlier));
  EXPECT_THAT(GetAddedStrTrans(root, other, "_x", 0, false, 7), ElementsAre(marked));
  EXPECT_THAT(GetAddedStrTrans(root, other, "_x", 3, false), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());

  // The strict flag demands equal counts, so four against three is an error. The extra B added
  // below makes the counts equal.
  EXPECT_THAT(CompareChildrenNameReturnTrans(root, other, true), IsEmpty());
  EXPECT_EQ(errors.size(), 1u);
  Make("B", other);
  // Mode 4 returns the partner from the first tree, where mode 0 above returned the marked node of
  // the second.
  EXPECT_THAT(GetAddedStrTrans(root, other, "_x", 4, true), ElementsAre(deep));
}

TEST_F(HierarchyTest, ShowsOneAndHidesTheRest) {
  InactiveBrother(hidden, true);
  EXPECT_TRUE(hidden->IsActive() && !first->IsActive() && !second->IsActive());
  InActiveSon(root, second);
  EXPECT_TRUE(second->IsActive() && !hidden->IsActive());
  // The root has no parent and hence no siblings to hide, so the call reports an error and leaves
  // it active.
  InactiveBrother(root, false);
  EXPECT_TRUE(root->IsActive());
  EXPECT_THAT(errors, ElementsAre("w没有父物体，用此方法必须有父物体"));
}

TEST_F(HierarchyTest, MovesAndDestroysChildren) {
  Node* shelf = Make("Shelf");
  Node* target = Make("Target", shelf);
  RemoveChildren(root, target);
  // Every descendant becomes a sibling of the target, so Leaf(12) is taken out of its B and the
  // tree is flattened.
  EXPECT_THAT(GetSonS(shelf), ElementsAre(target, first, deep, hidden, second));

  // Anchor, scale and activity start out wrong on purpose, so that each reset below shows.
  hidden->transform().anchorMin = {0, 0};
  hidden->transform().localScale = {2, 2};
  root->transform().sizeDelta = {100, 100};
  U_HierarchyExtern::SetParentAndInitZero(hidden, root);
  EXPECT_TRUE(hidden->IsActiveInHierarchy());
  EXPECT_EQ(hidden->transform().LocalPosition(), Vec2{});
  EXPECT_EQ(hidden->transform().localScale, (Vec2{1, 1}));

  const Ref<Node> doomed = second;
  DestoryAllSon(shelf);
  // No frame has run since the call, so the nodes are gone at once.
  EXPECT_FALSE(doomed);
  EXPECT_THAT(GetChildren(shelf, true), ElementsAre(shelf));
}

TEST_F(HierarchyTest, ReadsPlacesAndAnglesInThePlane) {
  first->transform().SetLocalPosition({1, 0});
  deep->transform().SetLocalPosition({0, 2});
  // Positions are in world space here: the leaf is at (1, 0) + (0, 2) = (1, 2). The local variant
  // gives (0, 2).
  EXPECT_THAT(GetChildrenPostion(first, true), ElementsAre(Vec2{1, 0}, Vec2{1, 2}));
  EXPECT_THAT(GetSonLocalPostion(first), ElementsAre(Vec2{0, 2}));
  EXPECT_NEAR(GetAngelWithoutY(first, deep), 0, 1e-3);
  EXPECT_NEAR(GetAngelWithoutY(deep, first), 180, 1e-3);

  first->transform().localRotation = -100;
  deep->transform().localRotation = -20;
  // World angles add up along the tree, -100 - 20 = -120, and are not wrapped to 240.
  EXPECT_THAT(GetChildrenEuler(root), ElementsAre(-100, -120, 0, 0));
  EXPECT_THAT(GetChildrenLocalEuler(first), ElementsAre(-20));
  // The result is the leaf's world angle of -120 plus a quarter turn.
  EXPECT_NEAR(GetAngel(root, deep), -30, 1e-3);
}

TEST_F(HierarchyTest, MeasuresSpritesAndCollidersAndFitsShapesToThem) {
  first->Add<SpriteRenderer>().size = {2, 3};
  first->transform().localScale = {2, 2};
  EXPECT_EQ(GetTrueSize(first, W_SizeMode::根据mesh), (Vec2{2, 3}));
  // Without a collider the sprite's size is taken times the scale, (2, 3) * 2 = (4, 6), whereas
  // the mesh mode above ignores the scale.
  EXPECT_EQ(GetTrueSize(first, W_SizeMode::根据collider), (Vec2{4, 6}));
  first->Add<CircleCollider>(0.25f);
  // The collider takes precedence once there is one: the diameter 2 * 0.25 times the scale 2 is 1.
  EXPECT_EQ(GetTrueSize(first, W_SizeMode::根据collider), (Vec2{1, 1}));

  const Node* box = SetupObjectBySize(first, "_box", PrimitiveType::Cube, W_SizeMode::根据mesh);
  EXPECT_EQ(box, first->Find("B_box"));
  EXPECT_EQ(box->transform().localScale, (Vec2{2, 3}));
  const Node* ball = SetupObjectBySize(first, "_ball", PrimitiveType::Sphere, W_SizeMode::根据mesh);
  // A sphere stays round by using the larger side, 3, for both axes.
  EXPECT_EQ(ball->transform().localScale, (Vec2{3, 3}));
  EXPECT_NE(ball->Get<SpriteRenderer>()->sprite, nullptr);
}

TEST_F(HierarchyTest, AMissingNodeGivesAnErrorAndAnEmptyResult) {
  EXPECT_THAT(GetChildrenName(nullptr), IsEmpty());
  EXPECT_THAT(GetSameNameBrotherS(nullptr, true), IsEmpty());
  EXPECT_THAT(CompareStrsReturnStrs({root}, {nullptr}, true), IsEmpty());
  EXPECT_EQ(GetSon(nullptr, "B"), nullptr);
  EXPECT_EQ(GetCtrlD(nullptr), nullptr);
  EXPECT_EQ(GetHierarchyPathName(nullptr, "/", "_"), "");
  EXPECT_EQ(GetAngel(root, nullptr), 0);
  EXPECT_FALSE(IsSon(root, nullptr));
  RemoveChildren(nullptr);
  DestoryAllSon(nullptr);
  // Ten calls with a null node, and exactly one error from each.
  EXPECT_EQ(errors, std::vector<std::string>(10, "传入了空物体"));
}

}  // namespace
}  // namespace kalvora::W::U_Hierarchy
