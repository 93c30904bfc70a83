// The player's account as the sandbox keeps it, in a database of its own: every movement of coins
// as an entry, and named counters beside them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/database.hpp"

namespace kalvora::sandbox {

// Every operation throws a DatabaseError if the file cannot be read or written. A ledger whose
// tables are laid out otherwise is moved aside as it opens, like a damaged one, so the values read
// from it always have the types of its columns.
class Ledger {
 public:
  Ledger();

  // The sum of all entries.
  std::int64_t Balance() const;
  // Negative for a debit.
  void Enter(const std::string& reason, std::int64_t coins);

  // A counter that was never set is 0.
  int Get(const std::string& counter) const;
  void Set(const std::string& counter, int value);

  // For transactions, and for the features' own tables, which the ledger makes as it opens.
  Database& database() { return *database_; }

 private:
  std::unique_ptr<Database> database_;
};

// The counters that the user info shows.
inline constexpr char kFlags[] = "flags";
inline constexpr char kDurians[] = "durians";
inline constexpr char kLevel[] = "level";
inline constexpr char kUnlockFruit[] = "unlock fruit";  // Just above the largest value unlocked.
inline constexpr char kActiveDays[] = "active days";
// Rewarded videos watched to their end, which gift cards ask for.
inline constexpr char kVideos[] = "videos";

}  // namespace kalvora::sandbox
