#pragma once
// The game scene's driver members and board taps, shared by the headless driver and the autoplay.
#include <vector>

namespace twinless {

class App;
class Collectable;
class Engine;
class HeadlessDriver;

void AddGameDriverMembers(HeadlessDriver& driver, App& app);
// The board's items in board order.
std::vector<Collectable*> BoardItems(Engine& engine);
// The index of a shown piece that is (or is not) the unique one; -1 when there is none.
int BoardPieceIndex(Engine& engine, bool unique);

}  // namespace twinless
