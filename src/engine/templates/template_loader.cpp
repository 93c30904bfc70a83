// Reads template files and resolves their includes, parameters and styles.

#include <algorithm>
#include <map>

#include "engine/base/app_state.hpp"
#include "engine/base/strings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/templates/template_source.hpp"

namespace kalvora {
namespace {

constexpr std::string_view kStyleFolder = "Styles";
constexpr int kMaxDepth = 16;  // Of includes and styles; only a cycle goes deeper.

using Parameters = std::map<std::string, std::string>;

bool IsComponent(const XmlElement& element) {
  return element.name.front() >= 'A' && element.name.front() <= 'Z';
}

// File keeps the parsed trees, Expand resolves a copy of one for each use, and Load keeps the
// results for outermost files. The styles are all read up front, before any template.
class Library {
 public:
  Library() {
    for (const std::string& file : Resources::List(kStyleFolder)) {
      const XmlElement sheet = LoadXml(file).value();
      for (XmlElement style : sheet.children) {
        // Taken out, so that ApplyStyles does not copy the style's name onto elements.
        const auto name = style.Take("name");
        if (!name) style.Fail("needs a name");
        if (!styles_.emplace(*name, style).second) style.Fail("repeats the name " + *name);
      }
    }
  }

  // Null if there is no such file; the miss is not remembered, so a later call looks again.
  const Template* Load(std::string_view path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return &known->second;
    const XmlElement* file = File(std::string(path));
    if (!file) return nullptr;
    XmlElement noArguments;
    return &templates_.emplace(path, Template{Expand(*file, noArguments, 0)}).first->second;
  }

 private:
  const XmlElement* File(const std::string& path) {
    if (const auto known = files_.find(path); known != files_.end()) return &known->second;
    auto root = LoadXml(path + ".xml");
    return root ? &files_.emplace(path, std::move(*root)).first->second : nullptr;
  }

  // A file's tree. Its parameters are taken out of the attributes of `arguments`.
  XmlElement Expand(XmlElement root, XmlElement& arguments, int depth) {
    Parameters parameters;
    for (const XmlElement& child : root.children) {
      if (child.name != "param") continue;
      const std::string* name = child.Find("name");
      if (!name) child.Fail("needs a name");
      const std::string* preset = child.Find("value");
      // An argument wins over the preset; without either the parameter is empty. The key is the
      // whole mark: size with the preset 20 gives "$(size)" the text "20", or "32" if the include
      // says size="32".
      parameters["$(" + *name + ")"] = arguments.Take(*name).value_or(preset ? *preset : "");
    }
    std::erase_if(root.children, [](const XmlElement& child) { return child.name == "param"; });
    Resolve(root, parameters, depth);
    return root;
  }

  // The order matters. Substituting first lets if, style and src hold parameters. Children are
  // resolved before their include is replaced, so they see the parameters of the file they are
  // written in, not those of the included one.
  void Resolve(XmlElement& element, const Parameters& parameters, int depth) {
    Substitute(element, parameters);
    if (const auto condition = element.Take("if"); condition == "false") element.name = "omitted";
    ApplyStyles(element, depth);
    for (XmlElement& child : element.children) Resolve(child, parameters, depth);
    // Done after the loop, since an include turns into its file's root, which may itself be
    // omitted.
    std::erase_if(element.children,
                  [](const XmlElement& child) { return child.name == "omitted"; });
    if (element.name == "include") element = Include(std::move(element), depth + 1);
  }

  static void Substitute(XmlElement& element, const Parameters& parameters) {
    for (auto attribute = element.attributes.begin(); attribute != element.attributes.end();) {
      auto& [name, value] = *attribute;
      // Noted before the marks are gone. An attribute written as empty stays; one emptied by a
      // parameter leaves room for a style's value.
      const bool usesParameter = Contains(value, "$(");
      for (const auto& [mark, text] : parameters) value = ReplaceAll(value, mark, text);
      if (Contains(value, "$(")) element.Fail("unknown parameter in " + value);
      // So if="$(icon)" omits the element when icon is unset. It has to come before the erasure
      // below, which would otherwise drop the condition and keep the element.
      if (name == "if" && value.empty()) value = "false";
      // An attribute that an unset parameter leaves empty counts as not written.
      attribute = usesParameter && value.empty() ? element.attributes.erase(attribute)
                                                 : std::next(attribute);
    }
  }

  // The element's own attributes win over its styles', and a later style over an earlier one.
  void ApplyStyles(XmlElement& element, int depth) {
    const std::string list = element.Take("style").value_or("");
    // Stops both kinds of cycle, as Resolve passes the include depth and nested styles add to it.
    // A file that includes itself passes at depths 0 to 16 and fails at 17.
    if (depth > kMaxDepth) element.Fail("includes or styles form a cycle");
    const auto names = Words(list);
    // Backwards, because only absent attributes are added: for style="a b", b fills in first and a
    // gets what is left.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      const auto known = styles_.find(*name);
      if (known == styles_.end()) element.Fail(fmt::format("unknown style {}", *name));
      XmlElement style = known->second;
      ApplyStyles(style, depth + 1);
      for (auto& attribute : style.attributes) {
        if (!element.Find(attribute.name)) element.attributes.push_back(std::move(attribute));
      }
    }
  }

  XmlElement Include(XmlElement include, int depth) {
    const std::string path = include.Take("src").value_or("");
    const XmlElement* file = File(path);
    if (!file) include.Fail("no template \"" + path + "\"");

    // Takes the declared parameters out of the include; the attributes that remain are set on the
    // file's root.
    XmlElement root = Expand(*file, include, depth);
    Override(root, include);
    std::vector<XmlElement> content;
    for (XmlElement& child : include.children) {
      // A component that the root already has gets its attributes overridden, a new one is added,
      // and everything else is content for the slot.
      const auto twin = std::ranges::find(root.children, child.name, &XmlElement::name);
      if (!IsComponent(child)) {
        content.push_back(std::move(child));
      } else if (twin != root.children.end()) {
        Override(*twin, child);
      } else {
        root.children.push_back(std::move(child));
      }
    }
    if (!FillSlot(root, content)) std::ranges::move(content, std::back_inserter(root.children));
    return root;
  }

  static void Override(XmlElement& element, const XmlElement& changes) {
    for (const auto& [name, value] : changes.attributes) element.Set(name, value);
    element.origin = changes.origin;
  }

  // Replaces the first slot by the content, looking at all direct children before going deeper,
  // and stops there. Empty content still removes the slot.
  static bool FillSlot(XmlElement& element, const std::vector<XmlElement>& content) {
    auto& children = element.children;
    const auto slot = std::ranges::find(children, "slot", &XmlElement::name);
    if (slot == children.end()) {
      return std::ranges::any_of(children,
                                 [&](XmlElement& child) { return FillSlot(child, content); });
    }
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
  }

  std::map<std::string, XmlElement, std::less<>> styles_;
  std::map<std::string, XmlElement> files_;
  // Load hands out pointers into this map, so entries must not be erased; adding others does not
  // move them.
  std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace

const Template* LoadTemplate(std::string_view path) { return AppState<Library>().Load(path); }

}  // namespace kalvora
