#include "rewards/slots/registration.hpp"

#include "rewards/slots/luck_time_result.hpp"

namespace kalvora {

void RegisterSlots() { RegisterComponents<PopUpUI::LuckTimeResult>(); }

}  // namespace kalvora
