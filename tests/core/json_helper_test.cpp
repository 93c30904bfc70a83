/*
 * Pins down how records are read from JSON and written back. A record lists its fields once in
 * Describe(), and that one list serves both directions. Most checks send a text through Reread(),
 * which parses it into an Account and prints the result, so that a single string comparison covers
 * every field. JsonHelper is lenient about how scalars are written, while JsonFields::Read, tested
 * last, insists on the matching type.
 */
#include "core/json_helper.hpp"

#include <gmock/gmock.h>

namespace kalvora {
namespace {

using testing::HasSubstr;

struct Purse {
  float share = 0;

  void Describe(JsonFields& field) { field("share", share); }
};

// Has one field of each kind that the reader must handle: 32-bit and 64-bit integers, a flag, a
// list, a map and an optional nested record.
struct Account {
  int coin = 0;
  std::int64_t stamp = 0;
  bool open = false;
  std::vector<std::string> remarks;
  JsonMap<std::string> select;
  std::optional<Purse> purse;

  // The order of these calls is the order of the keys in the written text, so moving a line
  // changes the output.
  void Describe(JsonFields& field) {
    field("coin", coin);
    field("stamp", stamp);
    field("open", open);
    field("remarks", remarks);
    field("select", select);
    field("purse", purse);
  }
};

// The word "failure" cannot be mistaken for a result, since a written record begins with a brace.
std::string Reread(std::string_view json) {
  const auto account = JsonHelper::ToObj<Account>(json);
  return account ? JsonHelper::ToJson(*account) : "failure";
}

TEST(JsonHelper, WritesWhatItReadInOrder) {
  // Each part guards one property: the stamp exceeds 32 bits, the Thai letter is written
  // unescaped, "z" stays ahead of "a" in the map, and the float 0.1 is printed in its short form
  // and not as 0.10000000149.
  const char* json = R"({"coin":-3,"stamp":5000000000,"open":true,"remarks":["\"ก\"",""],)"
                     R"("select":{"z":"1","a":"2"},"purse":{"share":0.1}})";
  EXPECT_EQ(Reread(json), json);
}

TEST(JsonHelper, ToleratesUnknownMissingNullAndRepeatedKeys) {
  // The later of two equal keys wins, null leaves a list empty and an optional unset, and absent
  // fields keep their defaults.
  EXPECT_EQ(Reread(R"({"coin":1,"new":[{}],"remarks":null,"purse":null,"coin":2.0})"),
            R"({"coin":2,"stamp":0,"open":false,"remarks":[],"select":{},"purse":null})");
}

TEST(JsonHelper, TakesNumbersWrittenAsTextAndTextWrittenAsNumbers) {
  // The trailing comma in most expectations marks the end of the value, so that 12 cannot match
  // the start of 123. The stamp 9223372036854775807 has no exact double, so it must be read as an
  // integer.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"coin":"12","stamp":"-4294967296"})", R"("coin":12,"stamp":-4294967296,)"},
      {R"({"coin":-12.0,"stamp":1e16})", R"("coin":-12,"stamp":10000000000000000,)"},
      {R"({"stamp":9223372036854775807})", R"("stamp":9223372036854775807,)"},
      {R"({"open":1})", R"("open":true,)"},
      {R"({"open":"false"})", R"("open":false,)"},
      {R"({"remarks":[12,-0.5,1e300,null]})", R"("remarks":["12","-0.5","1e+300",""],)"},
      {R"({"select":{"a":7}})", R"("select":{"a":"7"},)"},
      {R"({"purse":{"share":"0.5"}})", R"("purse":{"share":0.5})"},
  };
  for (const auto& [json, written] : cases) {
    EXPECT_THAT(Reread(json), HasSubstr(written)) << json;
  }
}

TEST(JsonHelper, FailsOnWhatIsNotItsRecord) {
  // The nesting sits under an unknown key, so even skipped content must be refused at such a depth
  // and not exhaust the stack.
  const std::string deep = R"({"new":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Numbers fail when they have a fraction or miss the range by one: 2147483647 is the largest
  // int, so 2147483648 is refused as a number and as text. A flag takes 1 as a number but not "1"
  // as text. The byte \xff is not valid UTF-8.
  for (const std::string_view json : {"",
                                      "null",
                                      "[]",
                                      "7",
                                      R"({"coin":1)",
                                      R"({"coin":1.5})",
                                      R"({"coin":"1.5"})",
                                      R"({"coin":"x"})",
                                      R"({"coin":""})",
                                      R"({"coin":true})",
                                      R"({"coin":[1]})",
                                      R"({"coin":2147483648})",
                                      R"({"coin":"2147483648"})",
                                      R"({"coin":-2147483649.0})",
                                      R"({"stamp":9223372036854775808})",
                                      R"({"stamp":9.3e18})",
                                      R"({"open":2})",
                                      R"({"open":"yes"})",
                                      R"({"open":"1"})",
                                      R"({"remarks":[true]})",
                                      R"({"remarks":[{}]})",
                                      R"({"remarks":{}})",
                                      R"({"select":[]})",
                                      R"({"purse":[]})",
                                      R"({"purse":"x"})",
                                      R"({"purse":{"share":1e99}})",
                                      R"({"purse":{"share":"1e99"}})",
                                      "{\"remarks\":[\"\xff\"]}",
                                      deep.c_str()}) {
    // The shortened text keeps the deeply nested case from flooding the failure message.
    EXPECT_EQ(Reread(json), "failure") << json.substr(0, 40);
  }
}

// Files of the game's own, such as the sandbox's settings, are read exactly.
TEST(JsonFields, AnExactReadTakesEachScalarOnlyAsItsOwnType) {
  for (const std::string_view json :
       {R"({"coin":"1"})", R"({"open":1})", R"({"remarks":[1]})", R"({"purse":{"share":"0.5"}})"}) {
    EXPECT_FALSE(JsonFields::Read<Account>(json).has_value()) << json;
  }
  // Exact reading still takes a whole number written as 3.0, and null for a list.
  EXPECT_EQ(JsonFields::Read<Account>(R"({"coin":3.0,"remarks":null})")->coin, 3);
}

}  // namespace
}  // namespace kalvora
