#include "rewards/verification/human_machine_data.hpp"

#include <fmt/core.h>

#include "engine/json/record.hpp"

namespace kalvora {

// With the message that the host also sends.
std::string HumanMachineData::GetEditorData_Str(int pass) {
  return fmt::format(R"({{"pass":{},"message":"message        message"}})", pass);
}

void HumanMachineData::Describe(JsonFields& field) { field("pass", pass); }

}  // namespace kalvora
