// Walks every scene and menu through the driver's commands in a real window and judges what the
// player sees:
//   legibility  at the 540 x 960 phone reference, in every set's palette: each label's glyph
//               pixels (face or outline) against the pixels around them, 4.5:1, or 3:1 for text of
//               24 px and more; the smallest ratio per palette is printed as a figure.
//   layout      at five screens (phone, tall phone with its notch, a DPR 3 page, laptop, landscape
//               phone page): no two top-level elements overlap, everything sits inside the safe
//               area, every touch target is at least 44 CSS px (48 px at the reference), every
//               label's letters stay inside its own element, and no text the walk showed was
//               missing from the language's table.
//   the kit   in every run, on every screen: each text of the state's text report (face,
//             outline and the plate sampled from the frame, the face checked against the frame's
//             own pixels): the letter (its face, or its narrow outline: up to an eighth of its
//             height) against the plate 4.5:1, 3:1 from 24 px; the face against its own outline
//             3:1; every icon (the ui sprites) 3:1 against its plate, and every button's plate
//             with its rim 3:1 against what lies around it, both found by drawing the frame
//             without them; buttons side by side (or one above the other, primaries apart) share
//             one height; at most one primary button on a screen; every switch differs in shape
//             between on and off. The smallest ratio of each kind per palette is printed.
//   sheets    the kit's measures and contact sheets at 540 x 960, 1080 x 1920, 2532 x 1170 and
//             844 x 390 in four palettes (seashell, gem, tea, art), and in German with larger
//             text (OUT_DIR/<size>-<palette>.png, <size>-de-larger.png).
// Contact sheets of every screen go to OUT_DIR/<size>.png (<size>-<language>[-larger].png for
// another language or larger text). The layout runs in one language (English by default), with
// larger text if asked, at every screen or at the four cheap ones (--screens quick: the tall phone
// at one device pixel a CSS pixel instead of the two large ones). With --shots DIR the options
// menu at 540 x 960 is also saved as DIR/options-<language>[-larger].png. "wide" walks three more
// landscape screens the same way as "layout"; it runs only when asked for. With LOOK_WHOLE_SHOTS
// set, every screen is also kept whole as OUT_DIR/<size>/<screen>.png.
//   look_check OUT_DIR TWINLESS_CLI [legibility|layout|wide|sheets]... [--language L]
//   [--larger-text]
//              [--screens all|quick] [--shots DIR]
// Prints one line per failure and "look: N passed, N failed".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CheckWindow.h"
#include "PixelChecks.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "app/runner/TextsReport.h"
#include "content/GameAssets.h"
#include "menus/MenuManager.h"
#include "menus/MenuStack.h"
#include "model/CalendarDate.h"
#include "model/CollectableType.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEngine.h"
#include "scenes/SceneWidgets.h"
#include "theme/Contrast.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {

struct Screen {
    std::string name;
    int width, height;
    float dpr;  // device pixels per CSS pixel
    Rect safe;  // in device pixels
};

// One screen of the walk: the commands that lead to it from the previous one.
struct Step {
    std::string name;  // empty: no look at the end of these commands
    std::vector<std::string> commands;
    // A long stretch of play drawn frame by frame costs minutes on the big screens: such steps
    // run in every palette at the reference and, for the layout, on the shortest screen only.
    bool bigScreens = true;
};

std::vector<std::string> NewBestGame() {
    std::vector<std::string> commands = {"tap Canvas/NavArea/Nav/PlayAgain", "wait 2"};
    for (int i = 0; i < 21; ++i) commands.push_back("tap-unique");
    // The clock holds at most 25 s (winter's), then the end banner's 2 s.
    commands.push_back("wait 30");
    return commands;
}

const std::vector<Step>& Walk() {
    static const std::vector<Step> walk = {
        {"main-menu", {"wait 0.8"}},
        {"exit-confirmation", {"back", "wait 0.4"}},
        {"", {"back", "wait 0.3"}},
        {"statistics", {"tap Canvas/Safe/Buttons/Statistics", "wait 0.5"}},
        {"", {"back", "wait 0.3"}},
        {"credits", {"scene Credits", "wait 0.4"}},
        {"collection", {"scene Collection", "wait 0.4"}},
        {"collection-locked", {"tap Canvas/Safe/Header/Next", "wait 0.4"}},
        {"score-menu", {"tap Canvas/Safe/Buttons/Scores", "wait 0.5"}},
        {"game", {"scene Game", "wait 2"}},
        {"pause-menu", {"tap-unique", "back", "wait 0.4"}},
        {"leave-confirmation", {"tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home", "wait 0.4"}},
        {"", {"back", "back", "wait 0.3"}},
        {"options", {"menu options", "wait 0.5"}},
        {"access-menu", {"tap-menu Panel/Body/Choices/Access", "wait 0.5"}},
        {"", {"menu close", "wait 0.3"}},
        {"set-selection", {"menu selection", "wait 0.8"}},
        {"", {"menu close", "wait 0.3"}},
        {"tutorial-list", {"menu tutorials", "wait 0.8"}},
        {"tutorial-page", {"tap-menu Panel/Body/Inside/List/Content/mainGameplay", "wait 0.5"}},
        {"", {"menu close", "wait 0.3"}},
        // The longest book, page by page, and the two-page one's second page.
        {"tutorial-page-1", {"menu tutorial-0", "wait 0.6"}},
        {"tutorial-page-2", {"tap Canvas/Menus/TutorialMenu/Panel/Buttons/Next", "wait 0.6"}},
        {"tutorial-page-3", {"tap Canvas/Menus/TutorialMenu/Panel/Buttons/Next", "wait 0.6"}},
        {"", {"menu close", "wait 0.3"}},
        {"tutorial-points-2",
         {"menu tutorial-2", "wait 0.6", "tap Canvas/Menus/TutorialMenu/Panel/Buttons/Next",
          "wait 0.6"}},
        {"", {"menu close", "wait 0.3"}},
        {"pause-game-menu", {"pause-app", "wait 0.4"}},
        {"results", {"tap Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue", "wait 25"}},
        {"end-message", {"tap Canvas/NavArea/Nav/Next", "wait 0.5"}},
        {"pieces-found", {"tap Canvas/NavArea/Nav/Next", "wait 0.5"}},
        {"score-table", {"tap Canvas/NavArea/Nav/Next", "wait 0.5"}},
        // A second game beats the best score of the data (20): the table announces it.
        {"", NewBestGame(), false},
        {"new-best",
         {"tap Canvas/NavArea/Nav/Next", "tap Canvas/NavArea/Nav/Next",
          "tap Canvas/NavArea/Nav/Next", "wait 0.8"},
         false},
    };
    return walk;
}

// WCAG relative luminance and contrast.
double Linear(uint8_t c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(const uint8_t* p) {
    return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
}
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool Below(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n; n = n->Parent())
        if (n == &ancestor) return true;
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A label as drawn: the box of the pixels it changes, and its size at the reference screen.
struct DrawnLabel {
    std::string path;
    std::string text;
    Rect box;
    float referencePx = 0;
    double ratio = 0;
    bool underButton = false;
    Rect element;  // the label's own rectangle
    bool breaksAWord = false;
};

enum class Mode { Legibility, Layout, Sheet };

Color FromRgb(const nlohmann::ordered_json& rgb) {
    return {rgb[0].get<float>() / 255, rgb[1].get<float>() / 255, rgb[2].get<float>() / 255, 1};
}

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

class Look {
  public:
    Look(const std::string& out, const std::string& cli) : out(out), cli(cli) {}

    Tally tally;
    std::string language = "en";
    bool largerText = false;
    std::string shots;  // where the options menu's pictures go; "" : nowhere

    // "", or "-de", "-larger", "-de-larger": what sets a run's files apart from the English one's.
    std::string Suffix() const {
        return (language == "en" ? "" : "-" + language) + (largerText ? "-larger" : "");
    }

    // The data folder of a returning player whose selected set is `set`, with a few pieces found,
    // some points, every tutorial seen, and the set after it still locked.
    std::string MakeData(int set, const std::string& tag) {
        const std::string dir = out + "/data-" + tag;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string game =
            "{\"seenTutorials\":[{\"seen\":true,\"tutorialType\":0},{\"seen\":true,"
            "\"tutorialType\":1},"
            "{\"seen\":true,\"tutorialType\":2},{\"seen\":true,\"tutorialType\":3}],"
            "\"selectedType\":" +
            std::to_string(set) + ",\"scores\":[{\"type\":" + std::to_string(set) +
            ",\"scores\":[4,9,12,15,20]}]}";
        const std::string unlocked =
            "{\"unlockedTypes\":[0," + std::to_string(set) + "],\"purchasePoints\":40}";
        Write(dir + "/gameData.dat", game);
        Write(dir + "/unlocked.dat", unlocked);
        // Statistics with daily results up to yesterday and two-digit scores, so that the charts
        // draw bars with their numbers.
        std::string daily;
        const CalendarDate today = CalendarDate::LocalToday();
        for (int back = 13; back >= 1; --back) {
            daily += std::string(daily.empty() ? "" : ",") + "{\"date\":\"" +
                     today.Plus(-back).ToString() + "\",\"type\":" + std::to_string(set) +
                     ",\"score\":" + std::to_string(4 + back) + "}";
        }
        Write(dir + "/statistics.dat",
              "{\"sets\":[{\"type\":" + std::to_string(set) +
                  ",\"scores\":[{\"score\":4,\"count\":2},{\"score\":12,\"count\":5},"
                  "{\"score\":20,\"count\":1}]}],\"daily\":[" +
                  daily + "]}");
        return dir;
    }

    // Walks every screen at one size; collects labels (legibility) or elements (layout), and
    // takes the kit's measures in every mode.
    void Run(const Screen& size, const std::string& dataDir, Mode mode,
             const std::string& palette) {
        // Failures name the language and text size too.
        Screen screen = size;
        screen.name += Suffix();
        std::string error;
        auto media = OpenCheckWindow(screen.width, screen.height, &error);
        if (!media) {
            tally.Check(false, "window " + screen.name + " opens: " + error);
            return;
        }
        AppOptions options;
        options.dataDir = dataDir;
        options.seed = 4;
        options.atlas = &media->Atlas();
        options.language = language;
        options.largerText = largerText;
        App app(options);
        PlayInWindow(app, *media);
        Engine& engine = app.GetEngine();
        const Vec2 drawable{float(media->Window().DrawableWidth()),
                            float(media->Window().DrawableHeight())};
        if (drawable.x != float(screen.width) || drawable.y != float(screen.height))
            tally.Check(false, screen.name + ": the window is " + std::to_string(int(drawable.x)) +
                                   "x" + std::to_string(int(drawable.y)));
        engine.SetScreen(drawable, screen.safe);
        // The text report reads its plates from the frame looked at.
        const Bitmap* looked = nullptr;
        app.SetFrameReader([&looked] { return looked ? *looked : Bitmap{}; });
        HeadlessDriver driver(app);
        app.SetFrameReader([&media] { return media->Renderer().Screenshot(); });
        driver.AddCommand("menu", "menu NAME", [&engine](const HeadlessDriver::Arguments& args) {
            MenuManager& menus = engine.Require<MenuManager>();
            const std::string& name = args.at(0);
            if (name == "options")
                menus.ShowOptionsMenu();
            else if (name == "selection")
                menus.ShowCollectableSelection();
            else if (name == "tutorials")
                menus.ShowTutorialListMenu();
            else if (name == "close")
                menus.CloseAllMenus();
            else if (name.rfind("tutorial-", 0) == 0) {
                const TutorialBook* book =
                    FindAssets(engine)->GetTutorialBook(TutorialType(std::stoi(name.substr(9))));
                if (!book) throw HeadlessDriver::CommandError("no book " + name);
                menus.ShowTutorialMenu(*book, true);
            } else
                throw HeadlessDriver::CommandError("no menu " + name);
            return nlohmann::ordered_json{{"ok", true}};
        });
        std::vector<std::pair<std::string, Bitmap>> shots;
        const bool bigScreen = screen.width * screen.height > 540 * 960 && screen.height > 400;
        for (const Step& step : Walk()) {
            if (bigScreen && !step.bigScreens) continue;
            // The frames a step waits through are laid out and batched as ever but rasterise one
            // pixel: only the frame looked at afterwards is drawn whole.
            media->Renderer().SetFrameClip(Rect{0, 0, 1, 1});
            for (const std::string& command : step.commands) {
                const std::string answer = driver.Execute(command);
                if (answer.find("\"error\"") != std::string::npos)
                    tally.Check(false, screen.name + " " + palette + ": \"" + command +
                                           "\" answered " + answer);
            }
            media->Renderer().SetFrameClip(std::nullopt);
            if (step.name.empty()) continue;
            Bitmap shot = WholeFrame(app, media->Renderer());
            looked = &shot;
            Kit(app, media->Renderer(), shot, screen, step.name, palette);
            looked = nullptr;
            if (mode == Mode::Legibility)
                Legibility(engine, media->Renderer(), shot, screen, step.name, palette);
            else if (mode == Mode::Layout)
                Layout(engine, media->Renderer(), shot, screen, step.name);
            if (std::getenv("LOOK_WHOLE_SHOTS")) {
                const std::string dir =
                    out + "/" + screen.name + (mode == Mode::Sheet ? "-" + palette : "");
                std::filesystem::create_directories(dir);
                std::string error;
                tally.Check(SavePng(dir + "/" + step.name + ".png", shot, &error),
                            "screenshot " + step.name + " " + error);
            }
            if (!this->shots.empty() && step.name == "options" && size.name == "540x960") {
                std::string error;
                const std::string path =
                    this->shots + "/options-" + language + (largerText ? "-larger" : "") + ".png";
                tally.Check(SavePng(path, shot, &error), "picture " + path + " " + error);
            }
            shots.emplace_back(step.name, std::move(shot));
        }
        // Every text the walk showed is in the language's own table.
        std::string lacking;
        for (const auto& [lang, key] : Texts(engine).Missing())
            if (lang == language) lacking += " \"" + key + "\"";
        tally.Check(lacking.empty(),
                    screen.name + " " + language + ": every text in its language" + lacking);
        const std::string sheet =
            mode == Mode::Legibility ? "palette-" + palette
            : mode == Mode::Layout
                ? screen.name
                : "sheet-" + screen.name + (Suffix().empty() ? "-" + palette : "");
        SaveSheet(shots, out + "/" + sheet + ".png");
    }

    // The smallest ratio of each kind the kit's measures found, per palette, and where.
    struct Lowest {
        double ratio = 0;
        std::string where;
    };
    std::map<std::string, std::map<std::string, Lowest>> lowest;

    std::map<std::string, std::pair<double, std::string>> smallest;  // per palette: ratio, where
    std::map<std::string, std::pair<double, std::string>> smallestText;  // per screen: px, where

  private:
    // What the player is looking at: a menu's nodes when one is open (the backdrop dims the
    // rest), else the whole scene (null).
    const Node* TopLayer(Engine& engine) const {
        MenuStack* stack = engine.FindFirst<MenuStack>();
        return stack && stack->menuStackBackground &&
                       stack->menuStackBackground->ActiveInHierarchy()
                   ? &stack->GetNode()
                   : nullptr;
    }
    // Whether a list's mask cuts into `own` (the node's rectangle, or more of it).
    static bool CutByMask(const Node& node, const Rect& own) {
        for (const Node* n = node.Parent(); n; n = n->Parent())
            if (n->GetComponent<RectMask>()) {
                const Rect shown = Intersect(own, n->WorldRect());
                if (shown.width < own.width - 0.5f || shown.height < own.height - 0.5f) return true;
            }
        return false;
    }
    bool Shown(const Node& node, const Node* top) const {
        return node.ActiveInHierarchy() && (!top || Below(node, *top));
    }

    void Note(const std::string& palette, const std::string& kind, double ratio, double needed,
              const std::string& where) {
        Lowest& low = lowest[palette][kind];
        if (low.where.empty() || ratio < low.ratio) low = {ratio, where};
        char figure[64];
        std::snprintf(figure, sizeof figure, " %.2f:1 (needs %.1f)", ratio, needed);
        if (ratio + 1e-6 < needed)
            tally.Check(false, palette + " " + kind + " " + where + figure);
        else
            ++tally.passed;
    }

    // The pixels a graphic adds to the frame, found by drawing the frame again without it (hidden
    // by `hide`, shown again by `show`) in the rows of `own`, `pad` units of screen around it:
    // their luminances, and those of the frame without it over the same box grown by `pad`.
    struct Added {
        std::vector<double> added, under;
        std::vector<double> outside;  // the added pixels outside `own` (a plate's rim)
        int count = 0;
    };
    template <class Hide, class Show>
    Added Without(Engine& engine, BatchRenderer& renderer, const Bitmap& shot, const Rect& own,
                  float pad, Hide hide, Show show) {
        Added result;
        const Rect area = Intersect(Grown(own, pad), {0, 0, float(shot.width), float(shot.height)});
        if (area.width < 1 || area.height < 1) return result;
        hide();
        renderer.SetFrameClip(Rect{0, area.y, float(shot.width), area.height});
        Ui(engine).Draw(renderer);
        renderer.SetFrameClip(std::nullopt);
        const Bitmap without = renderer.Screenshot();
        show();
        const int x0 = int(area.x), y0 = int(area.y);
        const int x1 = std::min(shot.width, int(std::ceil(area.x + area.width)));
        const int y1 = std::min(shot.height, int(std::ceil(area.y + area.height)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* a = shot.Pixel(x, y);
                const uint8_t* b = without.Pixel(x, y);
                result.under.push_back(Luminance(b));
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24)
                    continue;
                result.added.push_back(Luminance(a));
                const bool in =
                    x >= own.x && x < own.x + own.width && y >= own.y && y < own.y + own.height;
                if (!in) result.outside.push_back(Luminance(a));
            }
        result.count = int(result.added.size());
        return result;
    }
    // The contrast that the strongest `share` of the added pixels reach against the median of
    // what lies under and around them.
    static double Strongest(Added& drawn, double share) {
        if (drawn.added.empty() || drawn.under.empty()) return 0;
        std::nth_element(drawn.under.begin(), drawn.under.begin() + long(drawn.under.size() / 2),
                         drawn.under.end());
        const double ground = drawn.under[drawn.under.size() / 2];
        std::vector<double> ratios;
        for (double l : drawn.added) ratios.push_back(Contrast(l, ground));
        std::sort(ratios.begin(), ratios.end());
        return ratios[std::min(ratios.size() - 1, size_t(double(ratios.size()) * (1 - share)))];
    }

    // How small a text is drawn, in pixels of the 540 x 960 canvas: a label above the body size
    // shrinks to fit at most to the body size (36 px with larger text), any other text at most to
    // 24 px (28 with larger text). The smallest of each screen is kept as a figure.
    void Floor(const Text& text, const nlohmann::ordered_json& t, float reference,
               const std::string& name) {
        const float unit = text.GetNode().WorldPlacement().scale.y * kUnitsPerReferencePixel;
        if (unit <= 0) return;
        const double drawn = t["size"].get<double>() * reference / unit;
        const double normal = text.FontSize() / kUnitsPerReferencePixel;
        const double body = largerText ? 36 : 28, least = largerText ? 28 : 24;
        const double floor = normal > body + 0.5 ? body : std::min(normal, least);
        const std::string where = name + " " + t["path"].get<std::string>() + " \"" +
                                  t["text"].get<std::string>().substr(0, 24) + "\"";
        char figure[96];
        std::snprintf(figure, sizeof figure, " is drawn at %.1f px, under its floor of %.0f px",
                      drawn, floor);
        if (drawn >= floor - 0.5)
            ++tally.passed;
        else
            tally.Check(false, where + figure);
        auto [low, added] = smallestText.try_emplace(name, drawn, where);
        if (!added && drawn < low->second.first) low->second = {drawn, where};
    }

    // The kit's measures of one screen (see the top of this file).
    void Kit(App& app, BatchRenderer& renderer, const Bitmap& shot, const Screen& screen,
             const std::string& name, const std::string& palette) {
        Engine& engine = app.GetEngine();
        const Node* top = TopLayer(engine);
        const std::string at = screen.name + " " + name + " ";
        const float reference = std::min(screen.width / 540.0f, screen.height / 960.0f);

        // Texts, from the state's report.
        for (const nlohmann::ordered_json& t : ReportTexts(app)) {
            const std::string path = t["path"];
            Node* node = engine.FindNode(path);
            Text* text = node ? node->GetComponent<Text>() : nullptr;
            if (!text || !Shown(*node, top)) continue;
            Floor(*text, t, reference, name);
            if (t["plate"].is_null() || t["alpha"].get<double>() < 0.95) continue;
            const Color face = FromRgb(t["face"]), plate = FromRgb(t["plate"]);
            const double px = t["size"].get<double>();
            const double needed = px >= 23.5 ? 3.0 : 4.5;
            // The face is in the frame where the report says: some of the letters' pixels are
            // of its colour.
            const nlohmann::ordered_json& box = t["letters"];
            const Rect laid{box[0].get<float>(), box[1].get<float>(), box[2].get<float>(),
                            box[3].get<float>()};
            // Letters a list's edge cuts are not there to be read until it scrolls.
            if (CutByMask(*node, laid)) continue;
            const Rect letters = Intersect(laid, {0, 0, float(shot.width), float(shot.height)});
            int faced = 0;
            for (int y = int(letters.y); y < int(letters.y + letters.height); ++y)
                for (int x = int(letters.x); x < int(letters.x + letters.width); ++x) {
                    const uint8_t* q = shot.Pixel(x, y);
                    faced += std::abs(q[0] - face.r * 255) + std::abs(q[1] - face.g * 255) +
                                 std::abs(q[2] - face.b * 255) <
                             36;
                }
            // Letters a few pixels high or wide (a lone "1") are all edge: their face shows in no
            // pixel of its own.
            const bool covered = letters.width < 8 || letters.height < 8 || px * reference < 14;
            if (!covered) {
                if (faced >= 3)
                    ++tally.passed;
                else
                    tally.Check(false, palette + " " + at + path + ": the report's face " +
                                           t["face"].dump() + " is nowhere in its letters " +
                                           box.dump());
            }
            double letter = double(ContrastRatio(face, plate));
            if (!t["outline"].is_null()) {
                // The ring as drawn: its colour over the plate at its opacity.
                const Color ring = MixColors(plate, FromRgb(t["outline"]),
                                             text->Outline() ? text->Outline()->a : 1.0f);
                const double letterPx = px * reference;
                const bool narrow = t["outlineWidth"].get<double>() <= letterPx / 8 + 0.5;
                // A narrow ring is the letter's edge; a wide one is its background.
                letter = narrow ? std::max(letter, double(ContrastRatio(ring, plate)))
                                : ContrastRatio(face, ring);
                Note(palette, "face/outline", ContrastRatio(face, ring), 3.0,
                     at + path + " face " + t["face"].dump() + " outline " + t["outline"].dump() +
                         " plate " + t["plate"].dump());
            }
            Note(palette, "letter/plate", letter, needed,
                 at + path + " \"" + t["text"].get<std::string>().substr(0, 24) + "\" face " +
                     t["face"].dump() + " plate " + t["plate"].dump() + " letters " +
                     t["letters"].dump());
        }

        // Icons and button plates, by what they add to the frame.
        static const std::vector<std::string> icons = {
            "ui/pause",       "ui/sound_on", "ui/sound_off", "ui/music_on",
            "ui/music_off",   "ui/language", "ui/text_size", "ui/arrow_left",
            "ui/arrow_right", "ui/close",    "ui/tick",      "ui/lock"};
        for (Image* image : engine.FindAll<Image>()) {
            Node& node = image->GetNode();
            const SpritePtr& sprite = image->GetSprite();
            if (!sprite || !Shown(node, top) || image->GetColor().a < 0.5f) continue;
            if (std::find(icons.begin(), icons.end(), sprite->name) == icons.end()) continue;
            const Rect own = node.WorldRect();
            const Color kept = image->GetColor();
            Added drawn = Without(
                engine, renderer, shot, own, 4, [&] { image->SetAlpha(0); },
                [&] { image->SetColor(kept); });
            if (drawn.count < 12) continue;
            Note(palette, "icon/plate", Strongest(drawn, 0.1), 3.0, at + node.Path());
        }
        std::vector<Node*> kits;
        for (Button* button : engine.FindAll<Button>()) {
            Node& node = button->GetNode();
            Image* plate = node.GetComponent<Image>();
            if (!plate || !Shown(node, top) || plate->GetColor().a < 0.5f ||
                plate->SliceCorner() <= 0)
                continue;
            if (node.GetComponent<KitButton>()) kits.push_back(&node);
            const Rect own = node.WorldRect();
            // A row cut by its list's edge, or under its fade, is not there to be seen whole.
            if (CutByMask(node, Grown(own, 16 * reference))) continue;
            const Color kept = plate->GetColor();
            Added drawn = Without(
                engine, renderer, shot, own, 12 * reference, [&] { plate->SetAlpha(0); },
                [&] { plate->SetColor(kept); });
            if (drawn.count < 40) continue;
            // The plate itself (half of what it adds), or its rim: the strongest tenth of what it
            // adds outside its rectangle (the rim and the wider, fainter shadow lie there).
            const double body = Strongest(drawn, 0.5);
            Added rim = drawn;
            rim.added = drawn.outside;
            Note(palette, "button/surroundings", std::max(body, Strongest(rim, 0.1)), 3.0,
                 at + node.Path());
        }

        // One height for the buttons of a row or a column; one primary at most.
        int primaries = 0;
        for (size_t i = 0; i < kits.size(); ++i) {
            const auto kind = [](Node* n) { return n->GetComponent<KitButton>()->kind; };
            primaries += kind(kits[i]) == ButtonKind::Primary;
            for (size_t j = i + 1; j < kits.size(); ++j) {
                if (kits[i]->Parent() != kits[j]->Parent()) continue;
                const Rect a = kits[i]->WorldRect(), b = kits[j]->WorldRect();
                const bool row = std::abs((a.y + a.height / 2) - (b.y + b.height / 2)) < 2;
                const bool column = std::abs((a.x + a.width / 2) - (b.x + b.width / 2)) < 2 &&
                                    kind(kits[i]) != ButtonKind::Primary &&
                                    kind(kits[j]) != ButtonKind::Primary;
                if (!row && !column) continue;
                char heights[64];
                std::snprintf(heights, sizeof heights, " (%.1f and %.1f px)", a.height, b.height);
                tally.Check(std::abs(a.height - b.height) <= 1.5f,
                            at + kits[i]->Path() + " and " + kits[j]->Name() + " share one height" +
                                heights);
            }
        }
        tally.Check(primaries <= 1,
                    at + "at most one primary button (" + std::to_string(primaries) + ")");

        // Every switch differs in shape between on and off: its knob moves by half the track,
        // its tick shows in one state only, and the dark and light pixels of the whole switch
        // change in a good share of it.
        for (Switch* toggle : engine.FindAll<Switch>()) {
            Node& node = toggle->GetNode();
            Node* knob = toggle->knob.Get();
            Image* track = toggle->track.Get();
            if (!Shown(node, top) || !knob || !track) continue;
            const Rect area = track->GetNode().WorldRect();
            const bool was = toggle->IsOn();
            const Rect before = knob->WorldRect();
            const bool tickBefore = toggle->mark && toggle->mark->ActiveInHierarchy();
            Rect after;
            bool tickAfter = false;
            Added drawn = Without(
                engine, renderer, shot, area, 4,
                [&] {
                    toggle->SetOn(!was);
                    after = knob->WorldRect();
                    tickAfter = toggle->mark && toggle->mark->ActiveInHierarchy();
                },
                [&] { toggle->SetOn(was); });
            const double moved =
                std::abs((after.x + after.width / 2) - (before.x + before.width / 2));
            const double share = double(drawn.count) / std::max(1.0, double(drawn.under.size()));
            tally.Check(moved >= before.width / 2 && tickBefore != tickAfter && share >= 0.1,
                        at + node.Path() + ": on and off differ in shape (knob moved " +
                            std::to_string(int(moved)) + " px, " +
                            std::to_string(int(share * 100)) + " % of the switch changed)");
        }
    }

    void Write(const std::string& path, const std::string& json) {
        WriteDocument(tally, cli, path, json);
    }

    // Every label of what the player is looking at: a menu's labels when one is open (the
    // backdrop dims the rest), else the scene's. Each is found by drawing the frame without it.
    std::vector<DrawnLabel> Labels(Engine& engine, BatchRenderer& renderer, const Bitmap& shot,
                                   const Screen& screen) {
        std::vector<DrawnLabel> labels;
        const Node* menus = TopLayer(engine);
        const float reference = std::min(screen.width / 540.0f, screen.height / 960.0f);
        for (Text* text : engine.FindAll<Text>()) {
            if (text->GetText().empty() || text->DrawColor({}).a <= 0.01f) continue;
            if (menus && !Below(text->GetNode(), *menus)) continue;
            // A row cut by its list's edge is not there to be read until the list scrolls.
            const Rect own = text->GetNode().WorldRect();
            if (CutByMask(text->GetNode(), own)) continue;
            const std::string saved = text->GetText();
            // Drawn again without it only in a band of rows around its rectangle (the frame's
            // whole width, as its height again above and below): what passes the checks lies
            // well inside. A label whose letters reach the band's top or bottom row is looked for
            // in the whole frame.
            const float margin = std::max(own.height, 16.0f);
            const int bandTop = std::clamp(int(std::floor(own.y - margin)), 0, shot.height);
            const int bandBottom =
                std::clamp(int(std::ceil(own.y + own.height + margin)), bandTop, shot.height);
            Bitmap without;
            std::vector<char> changed;
            const auto compare = [&](int top, int bottom) {
                text->SetText("");
                renderer.SetFrameClip(Rect{0, float(top), float(shot.width), float(bottom - top)});
                Ui(engine).Draw(renderer);
                renderer.SetFrameClip(std::nullopt);
                without = renderer.Screenshot();
                text->SetText(saved);
                changed.assign(size_t(shot.width) * size_t(shot.height), 0);
                bool reachesEdge = false;
                for (int y = top; y < bottom; ++y)
                    for (int x = 0; x < shot.width; ++x) {
                        const uint8_t* a = shot.Pixel(x, y);
                        const uint8_t* b = without.Pixel(x, y);
                        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <
                            24)
                            continue;
                        changed[size_t(y) * size_t(shot.width) + size_t(x)] = 1;
                        reachesEdge = reachesEdge || (y == top && top > 0) ||
                                      (y == bottom - 1 && bottom < shot.height);
                    }
                return reachesEdge;
            };
            if (compare(bandTop, bandBottom)) compare(0, shot.height);
            DrawnLabel label;
            label.path = text->GetNode().Path();
            label.text = saved;
            label.element = own;
            label.breaksAWord = text->BreaksAWord(renderer, {own.width, own.height},
                                                  text->GetNode().WorldPlacement().scale.y);
            for (const Node* n = &text->GetNode(); n; n = n->Parent())
                for (size_t i = 0; i < n->ComponentCount(); ++i)
                    if (dynamic_cast<Button*>(&n->ComponentAt(i))) label.underButton = true;
            label.referencePx =
                text->FontSize() * text->GetNode().WorldPlacement().scale.y / reference;
            // Glyph pixels: those the label changes; the surroundings: the unchanged pixels of the
            // box around them, a few pixels wider.
            int x0 = shot.width, y0 = shot.height, x1 = -1, y1 = -1;
            std::vector<double> glyph;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x) {
                    if (!changed[size_t(y) * size_t(shot.width) + size_t(x)]) continue;
                    glyph.push_back(Luminance(shot.Pixel(x, y)));
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                    y1 = std::max(y1, y);
                }
            if (glyph.size() < 12) continue;  // hidden behind something, or off screen
            label.box = {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
            std::vector<double> around;
            const int pad = 4;
            for (int y = std::max(0, y0 - pad); y <= std::min(shot.height - 1, y1 + pad); ++y)
                for (int x = std::max(0, x0 - pad); x <= std::min(shot.width - 1, x1 + pad); ++x)
                    if (!changed[size_t(y) * size_t(shot.width) + size_t(x)])
                        around.push_back(Luminance(shot.Pixel(x, y)));
            if (around.empty()) continue;
            std::nth_element(around.begin(), around.begin() + long(around.size() / 2),
                             around.end());
            const double background = around[around.size() / 2];
            // The glyph's strongest ink, taken robustly: the contrast a tenth of its pixels reach.
            std::vector<double> ratios;
            for (double g : glyph) ratios.push_back(Contrast(g, background));
            std::sort(ratios.begin(), ratios.end());
            label.ratio = ratios[ratios.size() * 9 / 10];
            labels.push_back(label);
        }
        return labels;
    }

    void Legibility(Engine& engine, BatchRenderer& renderer, const Bitmap& shot,
                    const Screen& screen, const std::string& name, const std::string& palette) {
        for (const DrawnLabel& label : Labels(engine, renderer, shot, screen)) {
            const double needed = label.referencePx >= 23.5f ? 3.0 : 4.5;
            auto& low = smallest[palette];
            if (low.second.empty() || label.ratio < low.first)
                low = {label.ratio, name + " " + label.path};
            char figure[64];
            std::snprintf(figure, sizeof figure, "%.2f:1 (needs %.1f, %.0f px)", label.ratio,
                          needed, label.referencePx);
            if (label.ratio < needed)
                tally.Check(false, palette + " " + name + " " + label.path + " " + figure);
            else
                ++tally.passed;
        }
    }

    void Layout(Engine& engine, BatchRenderer& renderer, const Bitmap& shot, const Screen& screen,
                const std::string& name) {
        struct Element {
            std::string path;
            Rect rect;
        };
        std::vector<Element> elements;
        const float minTarget = 44 * screen.dpr;
        auto inside = [&](const Rect& r) {
            return r.x >= screen.safe.x - 0.5f && r.y >= screen.safe.y - 0.5f &&
                   r.x + r.width <= screen.safe.x + screen.safe.width + 0.5f &&
                   r.y + r.height <= screen.safe.y + screen.safe.height + 0.5f;
        };
        auto report = [&](bool ok, const std::string& what) {
            if (ok)
                ++tally.passed;
            else
                tally.Check(false, screen.name + " " + name + ": " + what);
        };
        auto describe = [](const Rect& r) {
            char s[80];
            std::snprintf(s, sizeof s, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
            return std::string(s);
        };
        const Node* menus = TopLayer(engine);
        auto targets = [&](auto* widget) {
            Node& node = widget->GetNode();
            if (menus && !Below(node, *menus)) return;
            Rect r = node.WorldRect();
            // A scrolled list's rows count only where its mask shows them.
            for (const Node* n = node.Parent(); n; n = n->Parent())
                if (n->GetComponent<RectMask>()) r = Intersect(r, n->WorldRect());
            if (r.width <= 2 || r.height <= 2) return;
            const bool clipped = r.width < node.WorldRect().width - 0.5f ||
                                 r.height < node.WorldRect().height - 0.5f;
            report(inside(r), node.Path() + " " + describe(r) + " is outside the safe area " +
                                  describe(screen.safe));
            report(clipped || std::min(r.width, r.height) >= minTarget - 0.5f,
                   node.Path() + " " + describe(r) + " is a touch target under " +
                       std::to_string(int(minTarget)) + " px");
            elements.push_back({node.Path(), r});
        };
        for (Button* button : engine.FindAll<Button>())
            if (button->GetNode().Path().find("/Collectable") == std::string::npos) targets(button);
        for (Slider* slider : engine.FindAll<Slider>()) targets(slider);
        for (const DrawnLabel& label : Labels(engine, renderer, shot, screen)) {
            report(inside(label.box),
                   label.path + " " + describe(label.box) + " is drawn outside the safe area");
            // Its letters inside its own rectangle, give or take the ink outline; upwards also an
            // accented capital's accent (É), which rises above the line's ascent.
            const float px = label.referencePx * screen.dpr;
            const float slack = 2 + 0.12f * px, above = 2 + 0.35f * px;
            const Rect& e = label.element;
            report(label.box.x >= e.x - slack && label.box.y >= e.y - above &&
                       label.box.x + label.box.width <= e.x + e.width + slack &&
                       label.box.y + label.box.height <= e.y + e.height + slack,
                   label.path + " " + describe(label.box) + " spills out of its element " +
                       describe(e));
            report(!label.breaksAWord,
                   label.path + " \"" + label.text + "\" breaks a word even at the smallest size");
            if (!label.underButton) elements.push_back({label.path, label.box});
        }
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j) {
                const Rect overlap = Intersect(elements[i].rect, elements[j].rect);
                // Two pixels of anti-aliased edge are no overlap.
                report(overlap.width <= 2 || overlap.height <= 2,
                       elements[i].path + " " + describe(elements[i].rect) + " overlaps " +
                           elements[j].path + " " + describe(elements[j].rect));
            }
    }

    void SaveSheet(const std::vector<std::pair<std::string, Bitmap>>& shots,
                   const std::string& path) {
        if (shots.empty()) return;
        // Every screen shrunk to fit a cell 360 px high (or wide, for landscape), six to a row.
        const Bitmap& first = shots.front().second;
        const int step = std::max(1, int(std::ceil(std::max(first.width, first.height) / 360.0)));
        std::vector<const Bitmap*> cells;
        for (const auto& shot : shots) cells.push_back(&shot.second);
        const Bitmap sheet = ContactSheet(cells, step, 6, 8);
        std::string error;
        tally.Check(SavePng(path, sheet, &error), "contact sheet " + path + " " + error);
    }

    std::string out, cli;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: look_check OUT_DIR TWINLESS_CLI [legibility|layout|wide|sheets]...\n");
        return 2;
    }
    const std::string out = argv[1];
    std::filesystem::create_directories(out);
    std::vector<std::string> parts;
    std::string language = "en", screens = "all", shots;
    bool largerText = false;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--language" || arg == "--screens" || arg == "--shots") && i + 1 < argc) {
            (arg == "--language" ? language : arg == "--screens" ? screens : shots) = argv[++i];
        } else if (arg == "--larger-text") {
            largerText = true;
        } else {
            parts.push_back(arg);
        }
    }
    Look look(out, argv[2]);
    look.language = language;
    look.largerText = largerText;
    look.shots = shots;
    if (!shots.empty()) std::filesystem::create_directories(shots);
    for (const std::string& part : parts) {
        if (part == "legibility") {
            const Screen reference{"540x960", 540, 960, 1, {0, 0, 540, 960}};
            for (int set = 0; set < 8; ++set) {
                const std::string name(CollectableTypeName(CollectableType(set)));
                look.Run(reference, look.MakeData(set, name), Mode::Legibility, name);
            }
            for (const auto& [palette, low] : look.smallest)
                std::printf("figure: %s palette, smallest label contrast %.2f:1 (%s)\n",
                            palette.c_str(), low.first, low.second.c_str());
        } else if (part == "layout") {
            // A notched phone's insets: 47 CSS px at the top, 34 at the bottom; in landscape 47 at
            // both sides and 21 at the bottom.
            std::vector<Screen> sizes = {
                {"540x960", 540, 960, 1, {0, 0, 540, 960}},
                {"390x844@3", 1170, 2532, 3, {0, 141, 1170, 2532 - 141 - 102}},
                {"1170x2532", 1170, 2532, 1, {0, 0, 1170, 2532}},
                {"1280x720", 1280, 720, 1, {0, 0, 1280, 720}},
                {"844x390", 844, 390, 1, {47, 0, 844 - 94, 390 - 21}},
            };
            // The same canvas as the two large phones (the narrowest, where words are tightest)
            // for a ninth of the pixels.
            if (screens == "quick")
                sizes = {sizes[0],
                         {"390x844", 390, 844, 1, {0, 47, 390, 844 - 47 - 34}},
                         sizes[3],
                         sizes[4]};
            for (const Screen& screen : sizes)
                look.Run(screen, look.MakeData(1, "layout-" + screen.name + look.Suffix()),
                         Mode::Layout, "gem");
        } else if (part == "sheets") {
            const std::vector<Screen> sizes = {
                {"540x960", 540, 960, 1, {0, 0, 540, 960}},
                {"1080x1920", 1080, 1920, 1, {0, 0, 1080, 1920}},
                {"2532x1170", 2532, 1170, 1, {0, 0, 2532, 1170}},
                {"844x390", 844, 390, 1, {47, 0, 844 - 94, 390 - 21}},
            };
            // German with larger text in one palette, English in four.
            const std::vector<int> sets =
                look.Suffix().empty() ? std::vector<int>{0, 1, 6, 3} : std::vector<int>{1};
            // By hand, --screens SIZE draws the sheets of one size only.
            for (const Screen& screen : sizes)
                for (int set : sets) {
                    if (screens != "all" && screens != screen.name) continue;
                    const std::string name(CollectableTypeName(CollectableType(set)));
                    look.Run(screen,
                             look.MakeData(set, "sheet-" + screen.name + look.Suffix() + name),
                             Mode::Sheet, name);
                }
        } else if (part == "wide") {
            // More landscape screens, by hand: the notched phone at DPR 3 (141 px at each side,
            // 63 at the bottom), a small laptop window and a small phone's page.
            const std::vector<Screen> wide = {
                {"2532x1170@3", 2532, 1170, 3, {141, 0, 2532 - 282, 1170 - 63}},
                {"960x540", 960, 540, 1, {0, 0, 960, 540}},
                {"667x375", 667, 375, 1, {0, 0, 667, 375}},
            };
            for (const Screen& screen : wide)
                look.Run(screen, look.MakeData(1, "layout-" + screen.name + look.Suffix()),
                         Mode::Layout, "gem");
        }
    }
    for (const auto& [palette, kinds] : look.lowest)
        for (const auto& [kind, low] : kinds)
            std::printf("figure: %s palette, smallest %s %.2f:1 (%s)\n", palette.c_str(),
                        kind.c_str(), low.ratio, low.where.c_str());
    for (const auto& [screen, low] : look.smallestText)
        std::printf("figure: %s%s, smallest text %.1f px (%s)\n", screen.c_str(),
                    look.Suffix().c_str(), low.first, low.second.c_str());
    std::printf("look: %d passed, %d failed\n", look.tally.passed, look.tally.failed);
    return look.tally.failed == 0 ? 0 : 1;
}
