// What a component sees of its template while it is bound:
//
//   void ExitSure::Bind(Binder& binder) {
//     binder.Read("delay", delay);
//     binder.Link("btnOK", btnOK);
//   }
#pragma once

#include "engine/scene/node.hpp"
#include "engine/templates/attributes.hpp"

namespace kalvora {

// A link named "btnOK" is to the node of that name: the nearest below the component's own node,
// or else the nearest in the rest of the template. The attribute btnOK="other/name" points it
// elsewhere, and "." means the component's own node. T is Node or a component on that node.
class Binder : public Attributes {
 public:
  Binder(const XmlElement& element, Node& node, const Node& root)
      : Attributes(element), node_(node), root_(root) {}

  template <class T>
  void Link(std::string_view name, Ref<T>& link) {
    std::string path(name);
    Read(name, path);
    link = Resolve<T>(path);
  }

  // Leaves the link null if the attribute is not written and no such node is below this one.
  template <class T>
  void LinkOptional(std::string_view name, Ref<T>& link) {
    std::string path(name);
    if (Read(name, path) || node_.FindBelow(name)) link = Resolve<T>(path);
  }

  // The attribute lists the nodes' names.
  template <class T>
  void Link(std::string_view name, std::vector<Ref<T>>& links) {
    std::vector<std::string> paths;
    Read(name, paths);
    for (const std::string& path : paths) links.emplace_back(Resolve<T>(path));
  }

 private:
  template <class T>
  T* Resolve(std::string_view path) const {
    Node& node = RequireNode(path);
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      T* component = node.Get<T>();
      if (!component) Fail(fmt::format("the node {} has no {}", path, TypeName(typeid(T))));
      return component;
    }
  }

  Node& RequireNode(std::string_view path) const;

  Node& node_;
  const Node& root_;
};

}  // namespace kalvora
