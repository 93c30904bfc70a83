// Which fruits are still to be unlocked, and the developer's local substitute for the server's
// record of that.
#pragma once

#include "core/fruit_series_type.hpp"

namespace kalvora::SaveFileUnlockFruit {

// The kind's value if it is still to be unlocked by the record `serverValue`, else 0.
int GetAmountFromUnlockFruit(int serverValue, FruitSeriesType type);
// The index of the kind of that value; that of the 32 for any other number.
int Amount2Index(int value);

// The local record.
int GetUnlockFruit();
void SetUnlockFruitByAmount(int amount);
void DeleteAll();

}  // namespace kalvora::SaveFileUnlockFruit
