// The player's level and the progress in it, kept in the encrypted store.
#pragma once

namespace kalvora::SaveFileLevel {

// A row of the level table, from 0.
int CurrentLevel();
void SetCurrentLevel(int level);

// The merges that have counted towards that row.
int CurLevelCompoundedCount();
void SetCurLevelCompoundedCount(int count);

void Clear();

}  // namespace kalvora::SaveFileLevel
