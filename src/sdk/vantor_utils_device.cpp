// VantorUtils: the device, its host, its browser and its files.
#include <fnmatch.h>

#include <algorithm>
#include <array>

#include "engine/app/application.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/node.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"
#include "sdk/log_tool.hpp"
#include "sdk/vantor_utils.hpp"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackageIdentifier = "example.kalvora";
constexpr std::string_view kHomePage = "https://kalvora.example/";
constexpr std::string_view kPrivacyPage = "https://kalvora.example/privacy";
constexpr std::string_view kTermsPage = "https://kalvora.example/terms";

// Hardware model codes, not the names that phones are sold under. A device that matches none of
// them is not shifted by FitsIphoneXByPosIsTop.
constexpr std::array kModelsWithANotch{
    "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6",
    "iPhone11,4", "iPhone12,1", "iPhone12,3", "iPhone12,5", "iPhone13,1",
    "iPhone13,2", "iPhone13,3", "iPhone13,4",
};

// Local y grows upwards: from y = 100, a distance of 30 leads to 70 if down is set and to 130 if
// not. The shift starts from the node's current place, so a second call moves it again.
void Shift(Node& node, bool down, float distance) {
  Transform& transform = node.transform();
  transform.SetLocalPosition(transform.LocalPosition() + Vec2{0, down ? -distance : distance});
}

// The whole path if it does not lead through that folder.
std::string FromAssetsOn(const fs::path& file) {
  const std::string path = file.generic_string();
  // The first match counts: "/work/Assets/Icons/a.png" becomes "Assets/Icons/a.png".
  const std::size_t assets = path.find("Assets");
  return assets == path.npos ? path : path.substr(assets);
}

}  // namespace

bool VantorUtils::IsIphoneX() {
  const std::string model = Application::DeviceModel();
  return std::ranges::any_of(kModelsWithANotch,
                             [&](std::string_view name) { return Contains(model, name); });
}

bool VantorUtils::isIpad() {
  std::string model = Application::DeviceModel();
  // Only ASCII letters are lowered, independent of the locale, so "iPad8,1" passes the test below
  // as "ipad8,1".
  for (char& letter : model) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return Trim(model).starts_with("ipad");
}

void VantorUtils::FitsIphoneXByPosIsTop(Node& node, bool isUpper, float value) {
  if (IsIphoneX()) Shift(node, isUpper, value);
}

void VantorUtils::FitsIPadByPosIsTop(Node& node, bool isPlus, float value) {
  if (isIpad()) Shift(node, isPlus, value);
}

std::string VantorUtils::GetDeviceId() {
  // A host that gives no identifier yields an empty text, so callers need no optional.
  return VantorCurrentcyAdSingle().GetDeviceID().value_or("");
}

void VantorUtils::SendGroup2Server(std::string_view groupContent) {
  VantorCurrentcyAdSingle().ReceiveGameGroupId(groupContent);
}

void VantorUtils::QuitApp() { VantorCurrentcyAdSingle().quitApp(); }

void VantorUtils::OpenCommissionEntrance() { VantorCurrentcyAdSingle().openCommissionEntrance(); }

void VantorUtils::OpenReviewURL() {
  Application::OpenAddress(fmt::format("market://details?id={}", kPackageIdentifier));
}

void VantorUtils::OpenPrivacyURL() { Application::OpenAddress(kPrivacyPage); }

void VantorUtils::OpenServiceURL() { Application::OpenAddress(kTermsPage); }

void VantorUtils::OpenVantorURL() { Application::OpenAddress(kHomePage); }

void VantorUtils::Share() {
  std::error_code error;
  // A picture that is not found becomes an empty path, whose copying fails and ends in the error
  // below. A share.png that is already there is kept and is no error.
  fs::copy_file(Resources::Locate("Vantor/share.png").value_or(fs::path()),
                Application::DataFolder() / "share.png", fs::copy_options::skip_existing, error);
  if (error) LogTool::Error("Cannot write the picture for sharing: " + error.message());
}

void VantorUtils::GetFiles(const fs::path& directory, std::string_view pattern,
                           std::vector<std::string>& fileList) {
  // fnmatch needs a terminated text, which a string_view does not promise.
  const std::string wildcard(pattern);
  // An index and not an iterator, because push_back may move the list's elements.
  const auto known = std::ssize(fileList);
  std::error_code error;
  // With an error code nothing is thrown: a folder that cannot be opened gives the end iterator,
  // and the list stays as it was.
  for (fs::recursive_directory_iterator entry(directory, error), end; entry != end;
       entry.increment(error)) {
    // Only the entry's own name is matched, never its folders. fnmatch returns 0 for a match.
    const bool matches = fnmatch(wildcard.c_str(), entry->path().filename().c_str(), 0) == 0;
    if (matches && entry->is_regular_file(error)) fileList.push_back(FromAssetsOn(*entry));
  }
  // The walk has no set order, so the new entries are sorted. Those that the caller already had
  // keep their places at the front.
  std::sort(fileList.begin() + known, fileList.end());
}

std::optional<std::string> VantorUtils::GetFile(const fs::path& directory,
                                                std::string_view pattern) {
  std::vector<std::string> files;
  GetFiles(directory, pattern, files);
  // No match and several matches are both refused, and the log line tells them apart by the count.
  if (files.size() == 1) return files.front();
  Log::Error("{} files match {}, but one was expected", files.size(), pattern);
  return std::nullopt;
}

}  // namespace kalvora
