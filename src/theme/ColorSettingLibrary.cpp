/*
 * Reads palettes straight from the set records and returns them by value, so the one shared
 * library holds no table that could fall out of step with the records.
 */
#include "theme/ColorSettingLibrary.h"

#include "sets/SetRegistry.h"

namespace twinless {

const ColorSettingLibrary& ColorSettingLibrary::instance() {
    static const ColorSettingLibrary library;
    return library;
}

ColorSettings ColorSettingLibrary::SettingsForCollectable(CollectableType collectable) const {
    return SetOf(collectable).palette;
}

std::vector<ColorSettingLibrary::CollectableColorSettings> ColorSettingLibrary::Entries() const {
    std::vector<CollectableColorSettings> entries;
    for (const SetRecord* set : AllSets()) entries.push_back({set->palette, set->type});
    return entries;
}

}  // namespace twinless
