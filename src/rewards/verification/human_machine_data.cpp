#include "rewards/verification/human_machine_data.hpp"

#include "core/json_helper.hpp"

namespace kalvora {

std::string HumanMachineData::GetEditorData_Str(int pass) {
  return JsonHelper::ToJson(HumanMachineData{.pass = pass, .message = "message        message"});
}

void HumanMachineData::Describe(JsonFields& field) {
  field("pass", pass);
  field("message", message);
}

}  // namespace kalvora
