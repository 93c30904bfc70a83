/*
 * Looks up a picture by the player's launch country once the component is created; without user
 * info or a loadable sprite the Image stays as it was.
 */
#include "cashout/purse/pay_theod.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "rewards/server/server_user_ino_mgr.hpp"

namespace kalvora {

void PayTheod::OnCreate() {
  const UseInfo* player = ServerUserInoMgr::UserInfo();
  if (!player) return;
  const std::string path = "paytheod/" + player->launch_country;
  if (const Sprite* picture = LoadSprite(path)) {
    Ref(node().Get<Image>())->SetSprite(picture);
  }
}

}  // namespace kalvora
