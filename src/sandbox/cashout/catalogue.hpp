#pragma once

#include "sandbox/session.hpp"

namespace kalvora::sandbox {

// The goods reply. Both channels, an e-wallet and PIX, list all the goods.
std::string Catalogue(Session& session);

}  // namespace kalvora::sandbox
