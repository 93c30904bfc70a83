/*
 * Parses an XML resource with pugixml and copies it into a tree of XmlElement that owns its
 * strings. LoadXml reads the bytes, then Convert walks the parsed elements depth first and asks
 * one shared OriginCounter for each line. A parent asks before its children, so the offsets rise
 * as the counter needs.
 */
#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/resources/resources.hpp"
#include "engine/resources/xml.hpp"

namespace kalvora {
namespace {

// Turns byte offsets, asked for in rising order, into "file:line".
class OriginCounter {
 public:
  OriginCounter(std::string_view file, std::string_view content) : file_(file), content_(content) {}

  std::string At(std::size_t offset) {
    // Counts only the newlines since the last call. An offset below counted_ would wrap around and
    // count through to the end.
    line_ += std::ranges::count(content_.substr(counted_, offset - counted_), '\n');
    counted_ = std::min(offset, content_.size());
    return fmt::format("{}:{}", file_, line_);
  }

 private:
  std::string_view file_;
  std::string_view content_;
  std::size_t counted_ = 0;
  std::ptrdiff_t line_ = 1;
};

XmlElement Convert(const pugi::xml_node& source, OriginCounter& origins) {
  XmlElement element{.name = source.name(),
                     .text = source.child_value(),
                     .origin = origins.At(source.offset_debug())};
  for (const pugi::xml_attribute& attribute : source.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node& child : source.children()) {
    // Text and comments are child nodes in pugixml too, so they are filtered out here.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, origins));
  }
  return element;
}

}  // namespace

std::optional<XmlElement> LoadXml(const std::string& resource) {
  const auto content = Resources::Read(resource);
  if (!content) return std::nullopt;

  OriginCounter origins(resource, *content);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(content->data(), content->size());
  if (!result) {
    throw ResourceError(fmt::format("{}: {}", origins.At(result.offset), result.description()));
  }
  return Convert(document.document_element(), origins);
}

}  // namespace kalvora
