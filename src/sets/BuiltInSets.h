#pragma once
// The game's own sets, one file each.
#include "sets/SetRecord.h"

namespace twinless {

const SetRecord& SeashellSet();
const SetRecord& GemSet();
const SetRecord& FlowerSet();
const SetRecord& ArtSet();
const SetRecord& WinterSet();
const SetRecord& CakeSet();
const SetRecord& TeaSet();
const SetRecord& AlienSet();

}  // namespace twinless
