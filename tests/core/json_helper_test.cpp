#include "core/json_helper.hpp"

#include <gmock/gmock.h>

namespace kalvora {
namespace {

struct Purse {
  float share = 0;

  void Describe(JsonFields& field) { field("share", share); }
};

struct Account {
  int coin = 0;
  std::int64_t stamp = 0;
  bool open = false;
  std::vector<std::string> remarks;
  JsonMap<std::string> select;
  std::optional<Purse> purse;

  void Describe(JsonFields& field) {
    field("coin", coin);
    field("stamp", stamp);
    field("open", open);
    field("remarks", remarks);
    field("select", select);
    field("purse", purse);
  }
};

std::string Reread(std::string_view json) {
  const auto account = JsonHelper::ToObj<Account>(json);
  return account ? JsonHelper::ToJson(*account) : "failure";
}

TEST(JsonHelper, WritesWhatItReadInOrder) {
  const char* json = R"({"coin":-3,"stamp":5000000000,"open":true,"remarks":["\"ก\"",""],)"
                     R"("select":{"z":"1","a":"2"},"purse":{"share":0.1}})";
  EXPECT_EQ(Reread(json), json);
}

TEST(JsonHelper, ToleratesUnknownMissingNullAndRepeatedKeys) {
  EXPECT_EQ(Reread(R"({"coin":1,"new":[{}],"remarks":null,"purse":null,"coin":2.0})"),
            R"({"coin":2,"stamp":0,"open":false,"remarks":[],"select":{},"purse":null})");
}

TEST(JsonHelper, FailsOnWhatIsNotItsRecord) {
  const std::string deep = R"({"new":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string_view json :
       {"", "null", "[]", "7", R"({"coin":1)", R"({"coin":"1"})", R"({"coin":1.5})",
        R"({"coin":2147483648})", R"({"remarks":[1]})", R"({"purse":[]})",
        R"({"purse":{"share":1e99}})", "{\"remarks\":[\"\xff\"]}", deep.c_str()}) {
    EXPECT_EQ(Reread(json), "failure") << json.substr(0, 40);
  }
}

}  // namespace
}  // namespace kalvora
