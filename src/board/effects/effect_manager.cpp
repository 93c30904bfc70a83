#include "board/effects/effect_manager.hpp"

#include "board/game_config.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {

void EffectManager::Init() {
  for (std::size_t type = 0; type < m_Pools.size(); ++type) {
    const std::string path =
        std::string(ResPathDefine::EFFECT_TEMPLATE_PATH) + EnumNames(EffectType{})[type];
    m_Pools[type] = {LoadTemplate(path), {}};
    if (!m_Pools[type].source) Log::Error("EffectManager: there is no template {}", path);
  }
}

void EffectManager::Destroy() {
  for (Pool& pool : m_Pools) {
    for (const Effect* effect : pool.idle) {
      if (effect) effect->node().Destroy();
    }
    pool = {};
  }
}

void EffectManager::ShowEffect(const EffectRequest& request) {
  Pool& pool = m_Pools.at(static_cast<std::size_t>(request.type));
  Effect* effect = GetEffect(pool);
  if (!effect) return;
  const auto recycle = [&pool, effect] {
    effect->node().SetActive(false);
    pool.idle.emplace_back(effect);
  };
  effect->Show(request, {this, recycle});
}

Effect* EffectManager::GetEffect(Pool& pool) {
  if (pool.idle.empty()) return pool.source ? Instantiate(*pool.source).Get<Effect>() : nullptr;
  Effect* effect = pool.idle.front();
  pool.idle.pop_front();
  if (effect) effect->node().SetActive(true);
  return effect;
}

}  // namespace kalvora
