// Holds what the exchange's popups show. The server has no requests for the exchange, so each
// record is absent until somebody puts it here, and its popup then shows an empty view.
#pragma once

#include <optional>

#include "cashout/exchange/exchange_records.hpp"
#include "core/singleton.hpp"

namespace kalvora {

class ServerExchangeMgr final : public SceneSingleton<ServerExchangeMgr> {
 public:
  std::optional<ExchangeIconResult> dataIcon;
  std::optional<Exchangepopup> dataPopup;
  std::optional<ExchangeTagGoods> dataTagGoods;
  std::optional<ExchangeGoods> dataGoods;
};

}  // namespace kalvora
