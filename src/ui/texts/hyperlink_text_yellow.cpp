#include "ui/texts/hyperlink_text_yellow.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/node.hpp"
#include "ui/texts/draw_rect.hpp"

namespace kalvora {
namespace {

constexpr std::string_view colorStartStr = "<color=#0036FF>";
constexpr std::string_view colorEndStr = "</color>";

}  // namespace

void HyperlinkText_Yellow::Draw() {
  if (!DrawRect::Instance()) return;
  const Affine toScreen = transform().LocalToWorld();
  std::vector<RectToDrawInfo> rects;
  for (const HyperlinkInfo& link : Links()) {
    for (const Rect& box : link.boxes) rects.push_back({toScreen(box.min), toScreen(box.Max())});
  }
  DrawRect::Instance()->SetDrawInfo(std::move(rects));
}

std::string HyperlinkText_Yellow::GetDealedText(std::string_view originText) {
  return TakeLinks(originText, colorStartStr, colorEndStr);
}

void HyperlinkText_Yellow::OnCreate() {
  onHrefClickCB.Subscribe(this, &HyperlinkText_Yellow::OnHyperlinkTextInfo);
}

void HyperlinkText_Yellow::OnHyperlinkTextInfo(const std::string& info) {
  if (!IsRunning()) return;
  LogClick(info);
  Application::OpenAddress(info);
}

}  // namespace kalvora
