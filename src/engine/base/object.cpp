#include "engine/base/object.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace kalvora {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void FailOnNullRef() {
  std::fputs("kalvora: followed a Ref that is null or whose object was destroyed\n", stderr);
  std::abort();
}

}  // namespace kalvora
