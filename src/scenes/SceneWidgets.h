#pragma once
// The building blocks every scene of the game shares: labels, placement by anchors, buttons and
// sliders in the palette's colours, menu panels, the objects that outlive scene loads, the
// canvas, and the menu layer with its manager.
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "scenes/TextStyles.h"

namespace twinless {

class Canvas;
class MenuManager;
class MenuStack;

// Interactable elements are at least this many canvas units across: 61 px on a 540 x 960 phone,
// whose canvas unit is about 0.47 px, and still 44 px on a landscape phone page (0.345 px).
inline constexpr float kMinTouchUnits = 130;

// A label in the ink outline that shrinks to fit its rectangle, at most to 24 px at the reference.
// The role gives its size, one step larger with larger text, the smallest size too, and it
// follows changes of the text size. Its owner writes its words.
Text& AddText(Node& node, const std::string& text, TextRole role);
Text& AddText(Node& node, const std::string& text, float size);
// The same with the words of a key, which follow changes of the language ("": none).
Text& AddLabel(Node& node, const std::string& key, TextRole role);
Text& AddLabel(Node& node, const std::string& key, float size);
void Place(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {0, 0},
           Vec2 offsetMax = {0, 0});
// Stacks the nodes from the top of their parent in shares of its height, `gap` units apart, every
// node as high as the others (or `weights` times as high, one weight a node): unlike a layout
// group of fixed heights, the column always fits (short landscape screens too).
void PlaceColumn(const std::vector<Node*>& nodes, float gap,
                 const std::vector<float>& weights = {});

// The kit's three buttons, one look each:
//   Primary      the accent, larger than its neighbours, its label a step up the type scale and a
//                wider rim: the screen's main way on, at most one on a screen (Play on the main
//                menu, Play again on the results, Resume in the pause menu).
//   Secondary    the accent plate with the kit's ink rim: every other button, Back and Close too.
//   Destructive  the negative accent with the rim: only what leaves the game or cannot be undone
//                (Exit, leaving a running game, a leave confirmation's proceed).
// Which button is which is the scene's choice. The rim is what keeps a plate of its surroundings'
// colour (the tea sets' blue on blue) a button.
enum class ButtonKind { Primary, Secondary, Destructive };
// The kind a button was given, on its node: the look check counts a screen's primaries by it.
class KitButton : public Component {
  public:
    ButtonKind kind = ButtonKind::Secondary;
};
// The rim of buttons and switches, and the primary button's, in reference pixels.
inline constexpr float kRimPixels = 3;
inline constexpr float kPrimaryRimPixels = 4.5f;
// A button with a label (the key's text, its child "Label"; "": its owner writes it) in the kind's
// look, painted by the palette (accent or negative accent, highlight label) unless `colored` is
// false (for menus that colour their buttons themselves).
Button& AddButton(Node& parent, const std::string& name, const std::string& key, Vec2 size,
                  ButtonKind kind = ButtonKind::Secondary, bool colored = true);
// Gives a button of the kit another kind: its plate's colour, rim and label size follow.
void SetButtonKind(Button& button, ButtonKind kind);

// A switch for a setting that is on or off, filling `node`: a pill track twice as wide as high at
// the node's right end, centred in its height, with a knob that moves and a tick while on. Its
// track fills with the palette's accent when on (a ColoredSwitch), and the whole node takes the
// taps.
struct SwitchParts {
    Button* button = nullptr;
    Switch* toggle = nullptr;
};
SwitchParts AddSwitch(Node& node, float trackHeight);
// The tick of a selected row or an on switch: a child "Tick" of `node` in `anchors`, hidden.
Node& AddTick(Node& node, Vec2 anchorMin, Vec2 anchorMax);
// A round button showing an icon sprite instead of a label; `colored` paints it as a ColoredButton
// (callers that colour it with a view of their own pass false).
Button& AddIconButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                      bool colored = true);
// A slider: a track (background), a fill and a round handle; the images are returned for colouring.
struct SliderParts {
    Slider* slider = nullptr;
    Image* background = nullptr;
    Image* fill = nullptr;
};
SliderParts AddSlider(Node& parent, const std::string& name);
SpritePtr UiSprite(Engine& engine, const std::string& name);
// The round HUD buttons share one size and hang from the top of the safe area, centred at a
// fraction of its width, so they stay round and on screen at any aspect.
inline constexpr float kHudButtonUnits = 130;
void PlaceHudButton(Node& node, float centreX);
// Rings a round HUD button's disc in the kit's ink rim: where a palette's accent is its
// background's colour too (the cakes' purple), the ring still shows the button.
void RingHudButton(Image& disc);
// Corner radii at the phone reference: panels and dialogs 28 px, buttons 22; pills are round.
inline constexpr float kPanelCorner = 28;
inline constexpr float kButtonCorner = 22;
inline constexpr float kPillCorner = 1000;
// Makes the image a rounded plate of that corner radius (reference pixels) with the soft shadow.
void Plate(Image& image, float cornerPixels);
// The same rounded shape without a shadow: the plates that sit on another plate (a dialog's
// face, a list's inside, a score row, a slider's track and fill, a button's well).
void InsetPlate(Image& image, float cornerPixels);
// A plate as large as the board: its middle (the round sprite is a solid disc) is drawn as a plain
// rectangle, which a software rasteriser fills far faster than a textured one of that size. Small
// plates keep theirs textured, so that each stays one batch with its corners.
void SolidMiddle(Image& plate);

// The game's title as drawn art filling `node`: four layers of one canvas, the rim and the face of
// a soft cloud, the word's ink ring (never tinted) and the word. The images that the palette paints
// are handed back (a null pointer leaves that layer white).
void AddTitleArt(Node& node, Ref<Image>* rim, Ref<Image>* face, Ref<Image>* word);

// The store of saved documents, the audio manager with the assets registry and the colour
// context: the first scene's copies survive every load, later copies give way.
void AddSharedObjects(Node& root);
// The scene's canvas at the phone reference, widening on broader screens, with a full-screen
// background image under everything; returns the canvas node.
Node& AddSceneCanvas(Node& root, Ref<Image>* background);
// The menu layer over the canvas: the stack with its backdrop; the manager and the input gate go
// under `managers`.
MenuManager& AddMenuLayer(Node& canvas, Node& managers);
// A full-screen child of `parent` kept inside the screen's safe area (notches, rounded corners).
Node& AddSafeArea(Node& parent, const std::string& name = "Safe");

}  // namespace twinless
