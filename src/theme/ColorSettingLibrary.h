#pragma once
// The palette of every collectable set. One library for the whole application, built on first use.
#include <vector>

#include "model/CollectableType.h"
#include "theme/ColorSettings.h"

namespace twinless {

class ColorSettingLibrary {
  public:
    struct CollectableColorSettings {
        ColorSettings settings;
        CollectableType type;
    };

    static const ColorSettingLibrary& instance();

    // Throws std::out_of_range for a type outside the eight sets (only a corrupt value).
    ColorSettings SettingsForCollectable(CollectableType collectable) const;
    const std::vector<CollectableColorSettings>& Entries() const {
        return collectableColorSettings;
    }

    // Each builds a new palette, with a new background list.
    static ColorSettings SeashellSettings();
    static ColorSettings GemSettings();
    static ColorSettings CakeSettings();
    static ColorSettings FlowerSettings();
    static ColorSettings ArtSettings();
    static ColorSettings WinterSettings();
    static ColorSettings TeaSetSetting();
    static ColorSettings AlienSettings();

  private:
    ColorSettingLibrary();
    std::vector<CollectableColorSettings> collectableColorSettings;
};

}  // namespace twinless
