#include "cashout/purse/pay_theod.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"

namespace kalvora {

void PayTheod::OnCreate() {
  const UseInfo* player = ServerUserInoMgr::UserInfo();
  if (!player) return;
  if (const Sprite* picture = LoadSprite("paytheod/" + player->launch_country)) {
    Ref(node().Get<Image>())->SetSprite(picture);
  }
}

}  // namespace kalvora
