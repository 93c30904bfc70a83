/*
 * Runs SQL through SQLite and turns its error codes into DatabaseErrors. Open constructs a
 * Database, whose constructor takes the file's lock and checks its contents, and then lets the
 * caller's function make and read the tables. If either step finds damage, the file is renamed and
 * both are tried once more. MakeTable, Number and Transaction are built on Run, which binds, steps
 * and collects the rows of a statement that Connection compiles once and keeps by its text.
 */
#include "engine/storage/database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <unordered_map>

namespace kalvora {
namespace {

namespace fs = std::filesystem;

struct Close {
  void operator()(sqlite3* handle) const { sqlite3_close(handle); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

DatabaseError::Kind KindOf(int code) {
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return DatabaseError::Kind::InUse;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return DatabaseError::Kind::Damaged;
  return DatabaseError::Kind::Other;
}

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes no copy, so the string has to stay alive until the statement has been
    // stepped, as Run's parameters do.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default:
      return {};
  }
}

// Renames the file and its journal to a name that is still free.
fs::path MoveAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  // If x.db.damaged is taken, the next tries are x.db.damaged2 and x.db.damaged3.
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", file.string(), number);
  }
  fs::rename(file, aside);
  std::error_code noJournal;
  // A journal left behind would lie beside the fresh file under the name where SQLite looks for
  // one. There may be none, so this error is dropped.
  fs::rename(file.string() + "-wal", aside.string() + "-wal", noJournal);
  return aside;
}

}  // namespace

struct Database::Connection {
  void Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    throw DatabaseError(KindOf(code), sqlite3_errmsg(handle.get()));
  }

  sqlite3_stmt* Prepared(const std::string& sql) {
    auto& statement = statements[sql];
    if (!statement) {
      sqlite3_stmt* made = nullptr;
      Check(sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &made, nullptr));
      statement.reset(made);
    }
    return statement.get();
  }

  std::unique_ptr<sqlite3, Close> handle;
  // Declared after `handle` so that it is destroyed first: sqlite3_close refuses a connection that
  // still has statements.
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

Database::Database(const fs::path& file) : connection_(std::make_unique<Connection>()) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open(fs::absolute(file).c_str(), &handle);
  // SQLite can give a handle even when opening fails. It is owned before the check, so that it
  // gets closed and Check can read the message from it.
  connection_->handle.reset(handle);
  connection_->Check(code);

  // The lock is held from the first write until the process ends, however it ends.
  Run("PRAGMA locking_mode = EXCLUSIVE");
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  // Even an empty BEGIN IMMEDIATE asks for the write lock, so a file that another process holds
  // fails by now as InUse, not at some later commit.
  Transaction([] {});
  if (const auto verdict = Run("PRAGMA quick_check"); verdict != std::vector<Row>{{"ok"}}) {
    throw DatabaseError(DatabaseError::Kind::Damaged, "the integrity check failed");
  }
}

Database::~Database() = default;

std::unique_ptr<Database> Database::Open(const fs::path& file,
                                         const std::function<void(Database&)>& prepare,
                                         const Notify& notify) {
  const auto open = [&] {
    std::unique_ptr<Database> database(new Database(file));
    prepare(*database);
    return database;
  };
  try {
    return open();
  } catch (const DatabaseError& error) {
    if (error.kind != DatabaseError::Kind::Damaged) throw;
  }
  // The failed Database has been destroyed by the unwinding, so its connection is closed before
  // the file is renamed.
  const fs::path aside = MoveAside(file);
  if (notify) {
    notify(fmt::format("{} was damaged; it is kept as {} and the game starts fresh", file.string(),
                       aside.filename().string()));
  }
  // This runs `prepare` a second time, and a failure now goes to the caller.
  return open();
}

void Database::MakeTable(const std::string& name, const std::string& columns) {
  // SQL takes no bound parameter for a table name here, so `name` goes into the text and has to be
  // a valid identifier as it stands.
  const std::string definition = fmt::format("{} {}", name, columns);
  const std::string named = "SELECT COUNT(*) FROM main.sqlite_schema WHERE name = ? COLLATE NOCASE";
  if (Number(named, {name}) == 0) {
    Run("CREATE TABLE main." + definition);
    return;
  }
  // The table in the file has to match a model of it made beside it, where nothing else lives.
  const auto layoutIn = [&](const char* schema) {
    std::vector<Row> layout =
        Run("SELECT type, ncol, wr, strict FROM pragma_table_list WHERE schema = ? AND name = ?",
            {schema, name});
    for (Row& column : Run("SELECT * FROM pragma_table_xinfo(?, ?)", {name, schema})) {
      layout.push_back(std::move(column));
    }
    return layout;
  };
  Run("CREATE TEMP TABLE " + definition);
  const bool alike = layoutIn("main") == layoutIn("temp");
  // The prefix keeps the DROP away from the real table.
  Run("DROP TABLE temp." + name);
  if (!alike) {
    throw DatabaseError(DatabaseError::Kind::Damaged,
                        fmt::format("the table {} is laid out otherwise", name));
  }
}

std::vector<Database::Row> Database::Run(const std::string& sql, const Row& parameters) {
  // Resets the statement on every way out, also when Check throws, so that the kept statement can
  // be bound and run again.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(
      connection_->Prepared(sql), &sqlite3_reset);
  // A reset keeps the old bindings, which may point to texts that are gone. Once cleared, a
  // parameter that is not given reads as NULL.
  sqlite3_clear_bindings(statement.get());
  int index = 0;
  for (const Value& value : parameters) {
    connection_->Check(BindValue(statement.get(), ++index, value));
  }

  std::vector<Row> rows;
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
      row.push_back(ReadColumn(statement.get(), column));
    }
  }
  connection_->Check(code);
  return rows;
}

std::int64_t Database::Number(const std::string& sql, const Row& parameters) {
  const std::vector<Row> rows = Run(sql, parameters);
  const auto* number = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  return number ? *number : 0;
}

void Database::Transaction(const std::function<void()>& work) {
  // SQLite does not nest BEGIN, so `work` must not call Transaction. It stands outside the try
  // because a BEGIN that fails has nothing of its own to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Fails harmlessly where the error has already rolled the transaction back.
    sqlite3_exec(connection_->handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace kalvora
