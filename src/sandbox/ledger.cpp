/*
 * Keeps the coin account in SQL tables. The balance is not stored but summed from the entries on
 * each call, so adding an entry is all that it takes to move coins. Counters are rows of their
 * own, overwritten in place, and no entry records their changes.
 */
#include "sandbox/ledger.hpp"

#include "engine/app/application.hpp"
#include "engine/time/time.hpp"

namespace kalvora::sandbox {
namespace {

constexpr char kFileName[] = "sandbox-ledger.db";

void MakeTables(Database& database) {
  database.MakeTable("entries",
                     "(id INTEGER PRIMARY KEY, stamp INTEGER NOT NULL, reason TEXT NOT NULL, "
                     "coins INTEGER NOT NULL) STRICT");
  database.MakeTable("counters", "(name TEXT PRIMARY KEY, value INTEGER NOT NULL) STRICT");
  // Tokens, each paid once to the claim that brings it back.
  database.MakeTable(
      "tokens",
      "(id INTEGER PRIMARY KEY, event TEXT NOT NULL, token TEXT NOT NULL, "
      "coins INTEGER NOT NULL, durians INTEGER NOT NULL, scene TEXT NOT NULL) STRICT");
  // The cash-outs. A purse that is paid out has no goods.
  database.MakeTable("cash_outs",
                     "(id INTEGER PRIMARY KEY, stamp INTEGER NOT NULL, goods INTEGER, "
                     "amount TEXT NOT NULL, into_purse INTEGER NOT NULL) STRICT");
}

}  // namespace

Ledger::Ledger()
    : database_(
          Database::Open(Application::DataFolder() / kFileName, MakeTables, Application::Notify)) {}

std::int64_t Ledger::Balance() const { return database_->Number("SELECT SUM(coins) FROM entries"); }

void Ledger::Enter(const std::string& reason, std::int64_t coins) {
  database_->Run("INSERT INTO entries (stamp, reason, coins) VALUES (?, ?, ?)",
                 {Time::UnixSeconds(), reason, coins});
}

// Set takes an int, so a value that it stored survives the cast back from the 64-bit column.
int Ledger::Get(const std::string& counter) const {
  return static_cast<int>(
      database_->Number("SELECT value FROM counters WHERE name = ?", {counter}));
}

// The name is the primary key, so REPLACE drops the old row and a counter never has more than one.
void Ledger::Set(const std::string& counter, int value) {
  database_->Run("REPLACE INTO counters VALUES (?, ?)", {counter, std::int64_t{value}});
}

}  // namespace kalvora::sandbox
