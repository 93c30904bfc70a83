// A small SQL database in one file, which one process has to itself. A commit survives the death
// of the process at any moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kalvora {

class DatabaseError : public std::runtime_error {
 public:
  enum class Kind { InUse, Damaged, Other };

  DatabaseError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

  Kind kind;
};

// Every operation throws a DatabaseError when it fails.
class Database {
 public:
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  using Row = std::vector<Value>;
  using Notify = std::function<void(const std::string& line)>;

  // Creates the file if it is missing, and runs `prepare`, which makes the tables and may read
  // them. A damaged file is moved aside, never deleted: `notify` hears of it and a fresh one
  // takes its place.
  static std::unique_ptr<Database> Open(const std::filesystem::path& file,
                                        const std::function<void(Database&)>& prepare,
                                        const Notify& notify);
  ~Database();

  // Runs one statement, with `parameters` in place of its question marks.
  std::vector<Row> Run(const std::string& sql, const Row& parameters = {});
  // The integer that a query gives; 0 if it gives none.
  std::int64_t Number(const std::string& sql, const Row& parameters = {});

  // Makes the table `name` if the file has nothing of that name; `columns` is what follows the
  // name in CREATE TABLE. A table there that differs in its columns, their types or its options,
  // or anything else by that name, is of another layout: that throws a DatabaseError of the kind
  // Damaged, so that in `prepare` the file is moved aside like a damaged one.
  void MakeTable(const std::string& name, const std::string& columns);

  // Commits all that `work` runs, or none of it if anything throws.
  void Transaction(const std::function<void()>& work);

 private:
  struct Connection;

  explicit Database(const std::filesystem::path& file);

  std::unique_ptr<Connection> connection_;
};

}  // namespace kalvora
