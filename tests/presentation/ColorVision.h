#pragma once
// Colour-vision deficiency as a picture shows to it: the model of Machado, Oliveira and Fernandes
// (2009) at full severity, applied in linear RGB, for protanopia, deuteranopia and tritanopia.
#include <array>
#include <string>

#include "presentation/PieceArt.h"

namespace twinless::art {

enum class Deficiency { protanopia, deuteranopia, tritanopia };
inline constexpr std::array<Deficiency, 3> kDeficiencies{
    Deficiency::protanopia, Deficiency::deuteranopia, Deficiency::tritanopia};

std::string DeficiencyName(Deficiency deficiency);
Picture Simulated(const Picture& picture, Deficiency deficiency);

}  // namespace twinless::art
