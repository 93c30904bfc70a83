// Templates: trees of nodes and components, written as XML in resources/. docs/templates.md
// describes the format. A wrong template throws a ResourceError with its file and line.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace kalvora {

// A loaded template, with its includes and styles resolved. It lives as long as the App.
struct Template;

// `path` has no ".xml". Null if there is no such template.
const Template* LoadTemplate(std::string_view path);

// Builds and binds the whole tree, then runs OnCreate and OnEnable where it is active.
Node& Instantiate(const Template& source, Node* parent = nullptr);
// For a template that must exist.
Node& Instantiate(std::string_view path, Node* parent = nullptr);
// Leaves the root inactive, so that its components can be given more before they are created.
Node& InstantiateInactive(std::string_view path, Node* parent = nullptr);

// The scale that the template gives its root.
Vec2 RootScale(const Template& source);

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string name, ComponentFactory factory);

// Lets templates use these classes, each under its name without namespaces.
template <class... T>
void RegisterComponents() {
  (RegisterComponent(TypeName(typeid(T)),
                     []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
   ...);
}

}  // namespace kalvora
