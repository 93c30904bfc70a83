/*
 * Lets a text grow with its content until it would outgrow the parent, then pins the width and has
 * the text shrink instead. SetValue turns fitting back on, and a change of size then arrives
 * through OnDimensionsChanged in UpdateEffect, which picks one of the two modes. The fit on the x
 * axis doubles as the state: while it is off, UpdateEffect returns at once.
 */
#include "ui/widgets/cpt_content_size_fitter_with_image.hpp"

#include "core/keybord_mgr.hpp"
#include "engine/base/random.hpp"
#include "engine/templates/binder.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

constexpr int kMostTestDigits = 79;

// Gives 1 to 79 digits: the upper bound of Range is exclusive, hence the + 1 here and the 10
// below.
std::string RandomDigits() {
  std::string digits(Random().Range(1, kMostTestDigits + 1), '0');
  for (char& digit : digits) digit += Random().Range(0, 10);
  return digits;
}

}  // namespace

void CptContentSizeFitterWithImage::SetValue(std::string_view value) {
  // Undoes an earlier shrink. Without this a short value after a long one would keep the pinned
  // width, as UpdateEffect would return early.
  SetFits(Axis::x, true);
  text->SetBestFit(false);
  text->SetText(value);
}

void CptContentSizeFitterWithImage::SetActiveChildImage(bool active) {
  childImage->SetActive(active);
  UpdateEffect();
}

void CptContentSizeFitterWithImage::SetInit() {
  text = node().Get<Text>();
  rectParent = node().parent();
}

void CptContentSizeFitterWithImage::UpdateEffect() {
  if (!Fits(Axis::x)) return;
  const bool overSize = IsOverSize();
  if (overSize) transform().SetSize({maxTextSize(), transform().Size().y});
  SetFits(Axis::x, !overSize);
  text->SetBestFit(overSize);
  transform().anchoredPosition =
      childImage->IsActive() ? iniAnchoredPosition : iniAnchoredPosition_WithoutImage();
}

float CptContentSizeFitterWithImage::maxTextSize() const {
  const float icon = childImage->IsActive() ? childImage->transform().Size().x + snapToImage : 0;
  // The padding counts on both sides: a parent 200 wide, an icon that takes 40 and a paddingX of 5
  // leave 150.
  return rectParent->transform().Size().x - icon - 2 * paddingX;
}

bool CptContentSizeFitterWithImage::IsOverSize() const {
  return text->PreferredWidth() > maxTextSize();
}

void CptContentSizeFitterWithImage::Bind(Binder& binder) {
  SetFits(Axis::x, true);
  ContentSizeFitter::Bind(binder);
  // The node's own place is the default, so it is taken before the attribute can replace it.
  iniAnchoredPosition = transform().anchoredPosition;
  binder.Read("iniAnchoredPosition", iniAnchoredPosition);
  binder.Read("paddingX", paddingX);
  binder.Link("childImage", childImage);
  SetInit();
  if (!text || !rectParent) binder.Fail("needs a Text on its node, and a parent");
}

void CptContentSizeFitterWithImage::OnCreate() {
  const Transform& icon = childImage->transform();
  snapToImage = icon.Size().x - icon.anchoredPosition.x;
}

// The test keys try the fit with any length, and with the icon and without.
void CptContentSizeFitterWithImage::Update() {
  if (KeybordMgr::GetKeyDown(Key::Space)) SetValue(RandomDigits());
  if (KeybordMgr::GetKeyDown(Key::Return)) SetActiveChildImage(!childImage->IsActive());
}

}  // namespace kalvora
