/*
 * Registers the engine's component types, the interface's through their own function, so that
 * templates can name them. The App's constructor runs it ahead of the first scene. An engine
 * component added later needs a place in these calls before a template can use it.
 */
#include "engine/app/engine_components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/templates/template.hpp"
#include "engine/text/world_text.hpp"
#include "engine/ui/interface.hpp"

namespace kalvora {

void RegisterEngineComponents() {
  RegisterInterfaceComponents();
  RegisterComponents<Camera, SpriteRenderer, LineRenderer, ParticleSystem>();
  RegisterComponents<WorldText>();
  RegisterComponents<Animator>();
  RegisterComponents<AudioSource>();
  RegisterComponents<Body, CircleCollider, BoxCollider>();
}

}  // namespace kalvora
