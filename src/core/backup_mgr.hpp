// The one flag of the board that is stored without the usual prefix.
#pragma once

#include "engine/storage/prefs.hpp"

namespace kalvora::BackupMgr {

inline constexpr char kKey[] = "IsHaveNoCompuoned";

// Whether the merge queue has run empty.
inline bool IsHaveNoCompuoned() { return Prefs::GetInt(kKey) == 1; }
inline void SetIsHaveNoCompuoned(bool value) { Prefs::SetInt(kKey, value ? 1 : 0); }

}  // namespace kalvora::BackupMgr
