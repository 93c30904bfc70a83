/*
 * Runs the rating prompt and stores its result. The player lights stars and confirms through OnOK
 * or leaves through OnClose; OnOK itself ends in OnClose, so the closing time is saved either way.
 * `starType` records the outcome and keeps a confirmed rating from being reported as a mere
 * closing too.
 */
#include "rewards/rating/star_review_popup.hpp"

#include "core/crypto_prefs.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/templates/binder.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "rewards/ports.hpp"
#include "rewards/rating/star_toggle_item.hpp"
#include "sdk/bridge/vantor_currentcy_ad_single.hpp"

namespace kalvora::PopUpUI {
namespace {

constexpr char kAnsweredKey[] = "StarReviewPopup";
constexpr int kAnswered = 100;
constexpr char kClosedAtKey[] = "timeStamp";

}  // namespace

StarReviewPopup* StarReviewPopup::Show() {
  return Open("StarReViewPanel/StarReviewPopup",
              [](StarReviewPopup&) { Log::Info("StarReviewPopup"); });
}

bool StarReviewPopup::IsAnswered() { return CryptoPrefs::GetInt(kAnsweredKey) != 0; }

std::int64_t StarReviewPopup::LastClosedAt() {
  // Text that is no number counts as 0, the same as never closed.
  return ParseNumber<std::int64_t>(CryptoPrefs::GetString(kClosedAtKey)).value_or(0);
}

void StarReviewPopup::OnClose() {
  Log::Info("OnClose");
  PopUp::OnClose();
  CryptoPrefs::SetString(kClosedAtKey, std::to_string(Time::UnixSeconds()));
  // OnOK has set the outcome before it gets here, so only a popup left without a rating is
  // reported as closed.
  if (starType == Outcome::none) ReportOutcome(Outcome::closed);
}

void StarReviewPopup::OnOK() {
  Log::Info("onclick");
  // The last star is lit only for a full rating, since a press lights every star up to its own.
  // Bind refuses an empty group, which keeps back() valid.
  const bool fiveStars = m_ToggleGroup.back()->IsOn();
  Log::Info("{}", fiveStars ? ">4" : "<4");
  if (fiveStars) LaunchStoreReview();
  CryptoPrefs::SetInt(kAnsweredKey, kAnswered);
  ReportOutcome(fiveStars ? Outcome::fiveStars : Outcome::fewerStars);
  OnClose();
}

void StarReviewPopup::Bind(Binder& binder) {
  binder.Link("m_CloseButton", m_CloseButton);
  binder.Link("m_CliamButton", m_CliamButton);
  binder.Link("m_Animatio", m_Animatio);
  binder.Link("m_ToggleGroup", m_ToggleGroup);
  if (m_ToggleGroup.empty()) binder.Fail("m_ToggleGroup names no stars");
}

void StarReviewPopup::OnCreate() {
  PopUpOf::OnCreate();
  m_CliamButton->onClick.Subscribe(this, &StarReviewPopup::OnOK);
  m_CloseButton->onClick.Subscribe(this, &StarReviewPopup::OnClose);
  for (int index = 0; index < std::ssize(m_ToggleGroup); ++index) {
    m_ToggleGroup[index]->node().Add<StarToggleItem>().SetData(index, m_ToggleGroup, m_Animatio);
  }
}

void StarReviewPopup::ReportOutcome(Outcome outcome) {
  starType = outcome;
  // The enum's position is what gets sent: 1 for five stars, 2 for fewer, 3 for closed. Reordering
  // Outcome would change the reports.
  VantorCurrentcyAdSingle().dataReport("app_score", static_cast<int>(outcome));
}

}  // namespace kalvora::PopUpUI
