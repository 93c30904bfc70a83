// Reads the lines of a text back from its quads, for what decorates or rearranges them.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.hpp"

namespace kalvora {

constexpr int perCharVerCount = 4;

// A character that starts both left of and below the one before it begins a new line.
std::vector<std::span<Quad>> SplitIntoLines(std::span<Quad> characters);

// Those of the characters from `begin` up to `end` that exist.
std::span<Quad> CharacterRange(std::span<Quad> characters, int begin, int end);

// Of one quad or more.
Rect BoundsOf(std::span<const Quad> quads);

}  // namespace kalvora
