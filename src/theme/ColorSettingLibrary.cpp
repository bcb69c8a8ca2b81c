/*
 * Builds the eight palettes out of the named colours and looks them up by collectable type. The
 * constructor calls each builder once and stores the result beside its type. Lookups hand out
 * copies whose background list is shared with the stored palette.
 */
#include "theme/ColorSettingLibrary.h"

#include <stdexcept>
#include <string>

#include "theme/NamedColors.h"

namespace twinless {

using P = PastelColors;
using C = CakeColors;

const ColorSettingLibrary& ColorSettingLibrary::instance() {
    // A function-local static is built on the first call, and the language makes that safe when
    // several threads arrive at once.
    static const ColorSettingLibrary library;
    return library;
}

ColorSettingLibrary::ColorSettingLibrary()
    : collectableColorSettings{
          {SeashellSettings(), CollectableType::seashell},
          {GemSettings(), CollectableType::gem},
          {CakeSettings(), CollectableType::cake},
          {FlowerSettings(), CollectableType::flower},
          {ArtSettings(), CollectableType::art},
          {WinterSettings(), CollectableType::winter},
          {TeaSetSetting(), CollectableType::tea},
          {AlienSettings(), CollectableType::alien},
      } {}

// Searches by type and not by position, so the order of the entries carries no meaning here. A new
// collectable type needs an entry in the constructor, or this throws.
ColorSettings ColorSettingLibrary::SettingsForCollectable(CollectableType collectable) const {
    for (const CollectableColorSettings& entry : collectableColorSettings) {
        if (entry.type == collectable) return entry.settings;
    }
    throw std::out_of_range("No palette for collectable type " +
                            std::to_string(static_cast<int>(collectable)));
}

ColorSettings ColorSettingLibrary::SeashellSettings() {
    // The arguments go by position: light, mid and dark base, highlight, accent, negative accent,
    // then the background from bottom to top. All six slots have the same type, so swapping two of
    // them still compiles.
    return {P::LightBlue(),
            P::Blue(),
            P::DarkBlue(),
            P::LightGrey(),
            P::DarkGreen(),
            P::DarkPink(),
            {P::DarkBlue(), P::Blue()}};
}

// Shares its three bases, highlight and negative accent with the art palette; the accent and the
// background tell them apart. Grey stands between the coloured bands of the background.
ColorSettings ColorSettingLibrary::GemSettings() {
    return {P::LightGrey(),
            P::Grey(),
            P::DarkGrey(),
            P::LightGrey(),
            P::Green(),
            P::Red(),
            {P::DarkGrey(), P::DarkBlue(), P::DarkGrey(), P::DarkRed(), P::DarkGrey(),
             P::DarkGreen(), P::DarkGrey(), P::DarkPurple()}};
}

ColorSettings ColorSettingLibrary::CakeSettings() {
    return {P::LightBrown(),
            P::Brown(),
            P::DarkBrown(),
            P::LightGrey(),
            C::blackBerryPurple(),
            C::strawberryPink(),
            {C::strawberryPink(), C::orangeOrange(), C::bananaYellow(), C::kiwiGreen(),
             C::blackBerryPurple()}};
}

ColorSettings ColorSettingLibrary::FlowerSettings() {
    return {P::LightGreen(),
            P::Green(),
            P::DarkGreen(),
            P::LightGrey(),
            P::Blue(),
            P::Pink(),
            {P::LightBlue(), P::Blue(), P::DarkBlue()}};
}

ColorSettings ColorSettingLibrary::ArtSettings() {
    return {P::LightGrey(),
            P::Grey(),
            P::DarkGrey(),
            P::LightGrey(),
            P::Blue(),
            P::Red(),
            {P::LightGrey(), P::Grey()}};
}

ColorSettings ColorSettingLibrary::WinterSettings() {
    return {P::LightGrey(),
            P::LightBlue(),
            P::Blue(),
            P::LightGrey(),
            P::DarkBlue(),
            P::DarkGrey(),
            {P::LightGrey(), P::Blue()}};
}

ColorSettings ColorSettingLibrary::TeaSetSetting() {
    return {P::LightYellow(),
            P::LightBlue(),
            P::Blue(),
            P::LightGrey(),
            P::LightBlue(),
            P::Pink(),
            {P::LightBlue(), P::Blue()}};
}

// With a single background colour the gradient picture is 1 x 1, which gives a flat background.
ColorSettings ColorSettingLibrary::AlienSettings() {
    return {P::LightBlue(), P::Blue(), P::DarkBlue(),  P::LightGrey(),
            P::Blue(),      P::Red(),  {P::DarkBlue()}};
}

}  // namespace twinless
