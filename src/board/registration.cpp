/*
 * Registers the board's component types in groups and its game-over popup separately, since
 * PopManager files a popup under a PopType. Code that creates any of these through the engine's
 * templates or the popup manager relies on this having run.
 */
#include "board/registration.hpp"

#include "board/combo/combo_effect.hpp"
#include "board/combo/combo_manager.hpp"
#include "board/effects/footsteps_s.hpp"
#include "board/fruits/collection_control.hpp"
#include "board/fruits/fragment.hpp"
#include "board/fruits/fruit.hpp"
#include "board/game_over/game_over_pop_up.hpp"
#include "board/guide/tutorial_control.hpp"
#include "engine/templates/template.hpp"
#include "ui/popups/pop_manager.hpp"

namespace kalvora {

void RegisterBoard() {
  RegisterComponents<Fruit, Fragment, CollectionControl>();
  RegisterComponents<Effect, ComboEffect, FootstepsS>();
  RegisterComponents<ComboManager, TutorialControl>();
  PopManager::Register<PopUpUI::GameOverPopUp>(PopType::GameOverPopUp);
}

}  // namespace kalvora
