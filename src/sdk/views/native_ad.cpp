/*
 * Lets a placeholder in the scene decide where and when the ad manager draws a native ad. Each
 * placeholder registers itself in the shared state as it is created and listens for loaded ads.
 * Showing passes on a pixel rectangle worked out from one shared measurement, and the image's
 * enabled state is the record that the load listener and the hiding check.
 */
#include "sdk/views/native_ad.hpp"

#include <optional>

#include "engine/app/screen.hpp"
#include "engine/base/app_state.hpp"
#include "engine/base/log.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/image.hpp"
#include "sdk/ads/vantor_ad_manager.hpp"
#include "sdk/bridge/vantor_adver_manager.hpp"
#include "sdk/log_tool.hpp"

namespace kalvora {
namespace {

// The widest that an ad on a strip may be, in heights.
constexpr float kStripAspect = 1.2f;

// In screen space and not in pixels, so that it outlasts a change of the window's size.
struct Measurement {
  Rect rect;
  bool isStrip = false;
};

struct Placeholders {
  Ref<NativeAd> s_instance;
  std::optional<Measurement> first;
};

// Keeps the strip's top edge and its middle.
Rect AdOnStrip(const Rect& strip) {
  // A strip of 1000 by 200 pixels from x = 0 gives an ad of height 200 and width 240, from x = 380
  // to 620. On a strip narrower than 1.2 heights, the strip's own width is the limit.
  const float height = std::min(strip.size.y, strip.size.x);
  const float width = std::min(strip.size.x, height * kStripAspect);
  return {{strip.Center().x - width / 2, strip.min.y}, {width, height}};
}

Rect InPixels(const Measurement& measurement) {
  const Rect pixels = Screen::ToPixels().MapBounds(measurement.rect);
  return measurement.isStrip ? AdOnStrip(pixels) : pixels;
}

}  // namespace

NativeAd* NativeAd::Instance() {
  NativeAd* instance = AppState<Placeholders>().s_instance;
  if (!instance) Log::Error("NativeAd     s_instance == null ");
  return instance;
}

bool NativeAd::IsOnScreen() {
  // Reads the state directly and not through Instance, so asking without a placeholder logs no
  // error.
  const NativeAd* instance = AppState<Placeholders>().s_instance;
  return instance && instance->NativeShowing();
}

void NativeAd::ShowNativeAd() {
  LogTool::DebugLog("NativeAd:展示 native");
  // Enabled even if no ad is ready yet: the load listener checks this state, and asks for the ad
  // again once one arrives.
  image->SetEnabled(true);
  VantorAdManager::Instance().ShowNative(GetX(), GetY(), GetWidth(), GetHeight());
}

void NativeAd::HideNativeAd() {
  // A repeated call ends here, so the ad manager is told to hide once for each showing.
  if (!NativeShowing()) {
    LogTool::DebugLog("NativeAd: native 已隐藏 ");
    return;
  }
  image->SetEnabled(false);
  LogTool::DebugLog("NativeAd: 隐藏 native ");
  VantorAdManager::Instance().HideNative(/*clean=*/false);
}

bool NativeAd::NativeShowing() const { return image->enabled(); }

void NativeAd::Bind(Binder& binder) {
  binder.Link("image", image);
  binder.Read("horizontal", horizontal);
}

void NativeAd::OnCreate() {
  AppState<Placeholders>().s_instance = this;
  VantorAdverManager::onSetNativeListener_onAdLoaded().Subscribe(
      this, &NativeAd::onSetNativeListener_onAdLoaded);
}

void NativeAd::onSetNativeListener_onAdLoaded(const std::string& json) {
  LogTool::DebugLog("NativeAd: loaded " + json);
  if (!NativeShowing()) {
    LogTool::DebugLog("非native展示场景");
    return;
  }
  LogTool::DebugLog("避免上次未展示出来，再次调用展示");
  ShowNativeAd();
}

void NativeAd::FirstGetWAndH() const {
  std::optional<Measurement>& first = AppState<Placeholders>().first;
  // Set once and not cleared here, so a later placeholder in another place still gets the first
  // one's rectangle.
  if (first) return;
  first = Measurement{transform().WorldRect(), horizontal};
  const Rect rect = InPixels(*first);
  LogTool::DebugLog(fmt::format("NativeAd: x={} y={} width={} height={}", rect.min.x, rect.min.y,
                                rect.size.x, rect.size.y));
}

Rect NativeAd::PixelRect() const {
  // Has to come first: it fills the optional that the next line dereferences.
  FirstGetWAndH();
  return InPixels(*AppState<Placeholders>().first);
}

}  // namespace kalvora
