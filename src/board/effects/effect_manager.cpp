/*
 * Lends out effects and takes them back. Init loads a template for each type and has to run before
 * ShowEffect, which takes an idle effect or makes one and starts it with a callback. When the show
 * ends, that callback switches the node off and queues the effect under its type. While on show,
 * an effect is in none of the queues.
 */
#include "board/effects/effect_manager.hpp"

#include "board/game_config.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/templates/template.hpp"

namespace kalvora {
namespace {

std::size_t IndexOf(EffectType type) { return static_cast<std::size_t>(type); }

}  // namespace

void EffectManager::Init() {
  for (auto& idle : m_IdleEffectQueueDic) idle.clear();
  for (std::size_t type = 0; type < kTypeCount; ++type) {
    const std::string path =
        std::string(ResPathDefine::EFFECT_TEMPLATE_PATH) + EnumNames(EffectType{})[type];
    m_EffectTemplateList[type] = LoadTemplate(path);
    // Logged here once; later requests for this type show nothing and say nothing.
    if (!m_EffectTemplateList[type]) Log::Error("EffectManager: there is no template {}", path);
  }
}

void EffectManager::Destroy() {
  m_EffectTemplateList = {};
  for (auto& idle : m_IdleEffectQueueDic) {
    for (const Effect* effect : idle) {
      if (effect) effect->node().Destroy();
    }
    idle.clear();
  }
}

void EffectManager::ShowEffect(const EffectRequest& request) {
  Effect* effect = GetEffect(request.type);
  if (!effect) return;
  // Set before the show starts, since the end callback picks the queue by it.
  effect->effectType = request.type;
  effect->Show(request, {this, [this, effect] { OnEffectShowEndAction(*effect); }});
}

Effect* EffectManager::GetEffect(EffectType type) {
  auto& idle = m_IdleEffectQueueDic.at(IndexOf(type));
  if (idle.empty()) {
    const Template* source = m_EffectTemplateList.at(IndexOf(type));
    return source ? Instantiate(*source).Get<Effect>() : nullptr;
  }
  Effect* effect = idle.front();
  idle.pop_front();
  // Only a reused effect needs waking: OnEffectShowEndAction switched its node off.
  if (effect) effect->node().SetActive(true);
  return effect;
}

void EffectManager::OnEffectShowEndAction(Effect& effect) {
  effect.node().SetActive(false);
  m_IdleEffectQueueDic.at(IndexOf(effect.effectType)).emplace_back(&effect);
}

}  // namespace kalvora
