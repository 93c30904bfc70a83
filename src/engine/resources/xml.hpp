// XML resources as plain trees that remember where each element was written.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

// A mistake in a file that ships with the game. The message begins with the file and the line.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  std::string origin;  // "Folder/File.xml:12"

  const std::string* Find(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);
  std::optional<std::string> Take(std::string_view attribute);

  [[noreturn]] void Fail(std::string_view problem) const;
};

// The root element of a resource; nothing if it is missing, a ResourceError if it is not XML.
std::optional<XmlElement> LoadXml(const std::string& resource);

}  // namespace kalvora
