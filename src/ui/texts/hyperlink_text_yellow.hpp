// A text whose links are coloured by a tag, and open their targets as web addresses.
#pragma once

#include "engine/base/event.hpp"
#include "ui/texts/hyperlink_text.hpp"

namespace kalvora {

class HyperlinkText_Yellow : public HyperlinkText {
 public:
  // Takes the link's target.
  using HrefClickEvent = Event<const std::string&>;
  HrefClickEvent& onHrefClick() { return onHrefClickCB; }

  // For debugging: has the DrawRect, if there is one, paint the links' boxes.
  void Draw();

 protected:
  // What is drawn: the text with coloured labels in place of its links.
  virtual std::string GetDealedText(std::string_view originText);

  void OnCreate() override;
  std::string OnTextChanged(const std::string& text) override { return GetDealedText(text); }
  void OnLinkClicked(const std::string& target) override { onHrefClickCB(target); }

 private:
  void OnHyperlinkTextInfo(const std::string& info);

  HrefClickEvent onHrefClickCB;
};

}  // namespace kalvora
