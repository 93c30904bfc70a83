// JSON documents, for texts that have no record (see record.hpp). Whoever looks inside one
// includes <nlohmann/json.hpp> as well.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace kalvora {

// Objects keep their keys in order.
using Json = nlohmann::ordered_json;

// Never throws: the result is_discarded() if the text is not JSON or is nested absurdly deep. Of a
// repeated key the last wins.
Json ParseJson(std::string_view text);

// Without white space. Invalid UTF-8 becomes the replacement mark.
std::string WriteJson(const Json& json);

}  // namespace kalvora
