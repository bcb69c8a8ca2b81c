#pragma once
// Three commands that page scripts written before the page answered `state` and `interactables`
// still call, kept with the answers they had, each a view of those two:
// - `game`: scene, points (when saved), menus, and in a game: flow, score, lastAction, timeLeft,
//   pieces ([x, y, width, height] each), unique and twin (indexes into pieces, -1 for none);
// - `buttons`: the buttons that take a press now, [{name, path, text, rect}];
// - `texts`: the texts on active nodes, [{name, text, rect}].
// Rectangles are CSS pixels, as the page's pointer takes them: canvas pixels over the state's
// `pixelRatio` (1 where nothing reports one).
namespace twinless {

class App;
class HeadlessDriver;

void AddPageViews(HeadlessDriver& driver, App& app);

}  // namespace twinless
