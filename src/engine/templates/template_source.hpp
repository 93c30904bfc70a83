#pragma once

#include "engine/resources/xml.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

// What is left of a template's file once includes, parameters and styles are resolved: <node>
// elements and their components.
struct Template {
  XmlElement root;
};

}  // namespace kalvora
