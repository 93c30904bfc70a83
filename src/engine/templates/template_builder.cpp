/*
 * Turns a loaded template into a tree of nodes. BuildNode makes the nodes and attaches their
 * components recursively, noting each component in unbound_. BuildAndBind then binds them in that
 * order while the root is still inactive, and Build or BuildScene activates last. Component names
 * are looked up in a registry shared through AppState, so a class has to be registered before a
 * template that uses it is built.
 */
#include "engine/templates/template_builder.hpp"

#include <unordered_map>

#include "engine/base/app_state.hpp"
#include "engine/templates/binder.hpp"
#include "engine/templates/spot.hpp"

namespace kalvora {
namespace {

struct Registry {
  std::unordered_map<std::string, ComponentFactory> factories;
};

// Anchors one axis to both edges of the parent.
void StretchAxis(Transform& transform, float Vec2::*axis, float low, float high) {
  transform.anchorMin.*axis = 0;
  transform.anchorMax.*axis = 1;
  // Gaps of 10 and 20 with a pivot of 0.5 give a size of -30 and a position of 10 - 15 = -5.
  transform.sizeDelta.*axis = -low - high;
  transform.anchoredPosition.*axis = low + transform.sizeDelta.*axis * transform.pivot.*axis;
}

void ReadPlacement(Attributes& attributes, Transform& transform) {
  Spot anchor;
  Spot pivot;
  attributes.Read("anchor", anchor);
  attributes.Read("pivot", pivot);
  transform.anchorMin = transform.anchorMax = anchor.fraction;
  transform.pivot = pivot.fraction;
  // The order counts: `anchor` has set both corners, and these two may now move either alone.
  // StretchAxis below needs the pivot read above, and replaces pos and size on its axis.
  attributes.Read("anchorMin", transform.anchorMin);
  attributes.Read("anchorMax", transform.anchorMax);
  attributes.Read("pos", transform.anchoredPosition);
  attributes.Read("size", transform.sizeDelta);
  attributes.Read("scale", transform.localScale);
  attributes.Read("rotation", transform.localRotation);

  if (Insets insets; attributes.Read("fill", insets)) transform.Stretch(insets);
  if (Vec2 gap; attributes.Read("fillX", gap)) StretchAxis(transform, &Vec2::x, gap.x, gap.y);
  // The top is the high side of y, so the first number goes there: "10 20" leaves 10 above and 20
  // below.
  if (Vec2 gap; attributes.Read("fillY", gap)) StretchAxis(transform, &Vec2::y, gap.y, gap.x);
}

const Template& RequireTemplate(std::string_view path) {
  const Template* source = LoadTemplate(path);
  if (!source) throw ResourceError(fmt::format("{}.xml: no such template", path));
  return *source;
}

}  // namespace

Node& TemplateBuilder::Build(const Template& source, Node* parent, bool activate) {
  Node& root = Node::Create("", parent);
  // The build stands left of the && so that it runs even when `activate` is false.
  root.SetActive(TemplateBuilder().BuildAndBind(source.root, root) && activate);
  return root;
}

void TemplateBuilder::BuildScene(std::string_view path) {
  const Template& source = RequireTemplate(path);
  Node& holder = Node::Create("");
  // Bound under one holder, components can link to nodes below other future roots. The answer is
  // dropped, so `active` on the template's root has no effect in a scene.
  TemplateBuilder().BuildAndBind(source.root, holder);

  // All roots become active before any component is created, so that each can find the others.
  std::vector<Component*> components;
  // The list is taken out of the holder first, so that the nodes are no longer its children when
  // it is destroyed.
  for (auto& child : std::exchange(holder.children_, {})) {
    child->parent_ = nullptr;
    child->PropagateActivity(components);
    holder.Siblings().push_back(std::move(child));
  }
  holder.Destroy();
  for (Component* component : components) component->Refresh();
}

bool TemplateBuilder::BuildAndBind(const XmlElement& element, Node& root) {
  root.SetActive(false);
  const bool active = BuildNode(element, root);
  // Each build has a builder of its own, so a Bind that instantiates another template does not add
  // to this list while it is being walked.
  for (const auto& [component, source] : unbound_) {
    Binder binder(*source, component->node(), root);
    binder.Read("enabled", component->enabled_);
    component->Bind(binder);
    binder.CheckAllRead();
  }
  return active;
}

bool TemplateBuilder::BuildNode(const XmlElement& element, Node& node) {
  if (element.name != "node") element.Fail("expected <node> or <include>");
  Attributes attributes(element);
  bool active = true;
  attributes.Read("name", node.name_);
  attributes.Read("active", active);
  ReadPlacement(attributes, node.transform());
  attributes.CheckAllRead();

  const auto& factories = AppState<Registry>().factories;
  for (const XmlElement& inner : element.children) {
    if (inner.name == "node") {
      Node& child = Node::Create("", &node);
      // A child's own wish is applied at once. The root's is returned instead, since the root has
      // to stay inactive until everything is bound.
      child.SetActive(BuildNode(inner, child));
    } else if (const auto factory = factories.find(inner.name); factory != factories.end()) {
      unbound_.push_back({&node.Attach(factory->second()), &inner});
    } else if (inner.name != "slot") {
      inner.Fail("no such component");
    }
  }
  return active;
}

Node& Instantiate(const Template& source, Node* parent) {
  return TemplateBuilder::Build(source, parent, true);
}

Node& Instantiate(std::string_view path, Node* parent) {
  return Instantiate(RequireTemplate(path), parent);
}

Node& InstantiateInactive(std::string_view path, Node* parent) {
  return TemplateBuilder::Build(RequireTemplate(path), parent, false);
}

Vec2 RootScale(const Template& source) {
  Vec2 scale{1, 1};
  Attributes(source.root).Read("scale", scale);
  return scale;
}

void RegisterComponent(std::string name, ComponentFactory factory) {
  // A later class of the same name replaces the earlier one.
  AppState<Registry>().factories[std::move(name)] = factory;
}

}  // namespace kalvora
