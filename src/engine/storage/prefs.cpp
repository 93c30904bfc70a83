/*
 * Keeps the preferences in a map in memory and mirrors them to a database with one table. Open
 * fills the map from the file, reads are answered from the map, and a setter that changes
 * something also records its key as changed. Save writes just the recorded keys, in one
 * transaction, and forgets them once it has gone through. All of this shares one Store, so Open
 * has to succeed before Save has anything to write.
 */
#include "engine/storage/prefs.hpp"

#include <fmt/core.h>

#include <map>
#include <set>
#include <utility>

#include "engine/base/app_state.hpp"
#include "engine/storage/database.hpp"

namespace kalvora::Prefs {
namespace {

constexpr std::string_view kFileName = "preferences.db";

struct Store {
  std::unique_ptr<Database> database;
  Database::Notify notify;
  std::map<std::string, Value, std::less<>> values;
  // Keys whose row may differ from `values`, deleted ones included. Only a successful commit
  // empties it.
  std::set<std::string, std::less<>> changed;
  bool failing = false;  // The last commit failed, and the player has been told.
};

Store& State() { return AppState<Store>(); }

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : T(fallback);
}

void Set(std::string_view key, Value value) {
  // The same value again does not mark the key. The type counts too: an int 1 over a float 1 is a
  // change.
  if (const Value* present = Find(key); present && *present == value) return;
  State().values.insert_or_assign(std::string(key), std::move(value));
  State().changed.emplace(key);
}

// Nothing is lost by widening: a float stored as a double narrows back to the same float in Load.
Database::Value ToColumn(const Value& value) {
  if (const auto* integer = std::get_if<int>(&value)) return std::int64_t{*integer};
  if (const auto* real = std::get_if<float>(&value)) return double{*real};
  return std::get<std::string>(value);
}

void Load(Database& database) {
  // The value column has no declared type, so SQLite keeps integers, reals and texts as they were
  // bound, and Load can tell an int from a float.
  database.MakeTable("preferences", "(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  auto& values = State().values;
  for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
    const auto* key = std::get_if<std::string>(&row[0]);
    if (!key) continue;
    if (const auto* integer = std::get_if<std::int64_t>(&row[1])) {
      values[*key] = static_cast<int>(*integer);
    } else if (const auto* real = std::get_if<double>(&row[1])) {
      values[*key] = static_cast<float>(*real);
    } else if (const auto* text = std::get_if<std::string>(&row[1])) {
      values[*key] = *text;
    }
  }
}

void WriteChanges(Store& store) {
  for (const std::string& key : store.changed) {
    // Looked up at the time of the commit, so a key set twice is written once, and one that is
    // gone by now becomes a DELETE.
    if (const Value* value = Find(key)) {
      store.database->Run("REPLACE INTO preferences VALUES (?, ?)", {key, ToColumn(*value)});
    } else {
      store.database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

const Value* Find(std::string_view key) {
  const auto& values = State().values;
  const auto match = values.find(key);
  return match == values.end() ? nullptr : &match->second;
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

void DeleteKey(std::string_view key) {
  if (State().values.erase(std::string(key)) > 0) State().changed.emplace(key);
}

void DeleteAll() {
  Store& store = State();
  // The keys are noted before the map is cleared, since Save needs them to delete the rows.
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

void Save() {
  Store& store = State();
  if (store.changed.empty()) return;
  try {
    store.database->Transaction([&store] { WriteChanges(store); });
    store.changed.clear();
    store.failing = false;
  } catch (const DatabaseError& error) {
    // The exchange sets the flag and gives its old value, so a run of failures is told once, until
    // a commit succeeds.
    if (!std::exchange(store.failing, true) && store.notify) {
      store.notify(fmt::format("cannot save the game ({}); trying again", error.what()));
    }
  }
}

void Open(const std::filesystem::path& dataFolder, std::function<void(const std::string&)> notify) {
  Store& store = State();
  store.notify = std::move(notify);
  const auto unwritable = [&](std::string_view reason) {
    return std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", dataFolder.string(), reason));
  };
  try {
    std::filesystem::create_directories(dataFolder);
    store.database = Database::Open(dataFolder / kFileName, Load, store.notify);
  } catch (const std::filesystem::filesystem_error& error) {
    throw unwritable(error.code().message());
  } catch (const DatabaseError& error) {
    if (error.kind != DatabaseError::Kind::InUse) throw unwritable(error.what());
    throw std::runtime_error("another game is using the data folder " + dataFolder.string());
  }
}

}  // namespace kalvora::Prefs
