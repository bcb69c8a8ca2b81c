#pragma once
// The game's type scale and its ink. Every label is one of five roles whose sizes are set at the
// 540 x 960 phone reference and scale with the canvas; light letters on the palettes' pastel
// plates read because every label is ringed in the ink colour (dark letters merely get bolder).
#include "platform/media/Color.h"
#include "platform/ui/Text.h"

namespace twinless {

enum class TextRole { Title, Heading, Button, Body, Number };

// A pixel at the phone reference is this many canvas units (the canvas is 1080 units wide at
// 9:21 and widens to 1440 at 3:4, so a 540 x 960 screen shows about 0.47 px per unit).
inline constexpr float kUnitsPerReferencePixel = 2.13f;

// The role's size in canvas units: title 64 px, heading 44, button and number 36, body 28.
float TextSize(TextRole role);
// Nothing is written smaller than 24 px at the reference.
inline constexpr float kSmallestTextUnits = 24 * kUnitsPerReferencePixel;
// Larger text moves every style one step up the type scale: 24 px becomes 28, body 28 becomes 36,
// button 36 becomes 44, heading 44 becomes 64, title 64 becomes 80. Sizes between the steps move
// in proportion (26 px to 32). `larger` false gives the size back as it is.
float StepUp(float units, bool larger);

// #2E2A47: the outline of light text, the kit's rims, and the face of dark text on light plates.
// Opaque: at any lighter a ring of it over a light plate falls under 3:1 against a mid-toned
// face (an accent).
Color Ink();
// The ink outline of light text: the ink itself.
Color InkOutline();

// Sets the role's size and the ink outline.
Text& Style(Text& text, TextRole role);
// Body text on a light panel or card: the ink face, no outline (an outline would only blur it).
Text& OnLightPlate(Text& text);

}  // namespace twinless
