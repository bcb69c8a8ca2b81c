#pragma once
// The palette of every collectable set, as the sets' records give them.
#include <vector>

#include "model/CollectableType.h"
#include "sets/ColorSettings.h"

namespace twinless {

class ColorSettingLibrary {
  public:
    struct CollectableColorSettings {
        ColorSettings settings;
        CollectableType type;
    };

    static const ColorSettingLibrary& instance();

    // Throws std::out_of_range for a type that names no set (only a corrupt value). Copies of a
    // palette share its background list, which never changes.
    ColorSettings SettingsForCollectable(CollectableType collectable) const;
    // Every set's palette, in the order of the sets' numbers.
    std::vector<CollectableColorSettings> Entries() const;

  private:
    ColorSettingLibrary() = default;
};

}  // namespace twinless
