/*
 * Makes a folder of a unique name in the system's temporary folder, and removes it on destruction.
 */
#include "engine/storage/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>

namespace kalvora {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kalvora-XXXXXX";
  // mkdtemp writes the chosen name over the X's in `name`.
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  }
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kalvora
