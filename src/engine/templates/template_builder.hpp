// Makes nodes from a template in three passes: build, bind, activate. So every component finds
// the whole tree in place when it is bound, and bound when it is created.
#pragma once

#include <string_view>
#include <vector>

#include "engine/templates/template_source.hpp"

namespace kalvora {

class TemplateBuilder {
 public:
  static Node& Build(const Template& source, Node* parent, bool activate);
  // The children of the template's root become roots of the scene.
  static void BuildScene(std::string_view path);

 private:
  struct Unbound {
    Component* component;
    const XmlElement* element;
  };

  // Leaves the tree's root inactive, and answers whether the template wants it active.
  bool BuildAndBind(const XmlElement& element, Node& root);
  bool BuildNode(const XmlElement& element, Node& node);

  std::vector<Unbound> unbound_;
};

}  // namespace kalvora
