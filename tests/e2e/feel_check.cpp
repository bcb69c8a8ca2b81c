// The moment of play as a player sees it, in a real window: bursts of screenshots after a correct
// and a wrong tap, through the last five seconds, the results with and without a new best and
// every tutorial page, laid side by side in contact sheets for a person to look at; and what can
// be measured in the pixels: a wrong tap on a red piece changes the piece's colour by at least 25
// (mean CIEDE2000 between the frame before and the marked one) while its colour symbol stays as
// it was. On every tutorial page the card holds what it shows without wide empty bands or
// anything spilling out, leaves the clock's seconds uncovered and has its way on as the primary
// button, as Play again is on the results.
//   feel_check OUT_DIR TWINLESS_CLI WIDTHxHEIGHT SET [LANGUAGE [larger]]
// (SET: seashell, gem, art, tea, ...). Writes
// OUT_DIR/WIDTHxHEIGHT/SET/{correct,wrong,low-time,results,results-new-best,tutorials}.png; with a
// language only the tutorials, in it (and with larger text), as tutorials-LANGUAGE[-larger].png.
// With FEEL_WHOLE_SHOTS set every picture is also kept whole, NAME-N.png. Prints one line per
// check and "feel shots: N passed, N failed".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "CheckWindow.h"
#include "PixelChecks.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "content/GameAssets.h"
#include "menus/MenuManager.h"
#include "model/CollectableType.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEngine.h"
#include "scenes/SceneWidgets.h"

using namespace twinless;
using namespace twinless::e2e;
using Json = nlohmann::json;

namespace {

// CIE L*a*b* of an sRGB pixel (D65).
struct Lab {
    double l, a, b;
};

Lab ToLab(const uint8_t* p) {
    auto linear = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(p[0]), g = linear(p[1]), b = linear(p[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 colour difference.
double DeltaE2000(const Lab& c1, const Lab& c2) {
    const double pi = 3.14159265358979323846;
    const double deg = pi / 180;
    const double cBar = (std::hypot(c1.a, c1.b) + std::hypot(c2.a, c2.b)) / 2;
    const double g =
        0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * c1.a, a2 = (1 + g) * c2.a;
    const double C1 = std::hypot(a1, c1.b), C2 = std::hypot(a2, c2.b);
    auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        double h = std::atan2(b, a) / deg;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(c1.b, a1), h2 = hue(c2.b, a2);
    const double dL = c2.l - c1.l, dC = C2 - C1;
    double dh = 0;
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(dh / 2 * deg);
    const double lBar = (c1.l + c2.l) / 2, CBar = (C1 + C2) / 2;
    double hBar = h1 + h2;
    if (C1 * C2 != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else
            hBar = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos((hBar - 30) * deg) + 0.24 * std::cos(2 * hBar * deg) +
                     0.32 * std::cos((3 * hBar + 6) * deg) - 0.20 * std::cos((4 * hBar - 63) * deg);
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(CBar, 7) / (std::pow(CBar, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * CBar, sh = 1 + 0.015 * CBar * t;
    const double rt = -std::sin(2 * dTheta * deg) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// The mean difference of two pictures over a box.
double MeanDifference(const Bitmap& a, const Bitmap& b, const Rect& box) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(a.height, int(box.y + box.height)); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(a.width, int(box.x + box.width)); ++x) {
            sum += DeltaE2000(ToLab(a.Pixel(x, y)), ToLab(b.Pixel(x, y)));
            ++count;
        }
    return count ? sum / count : 0;
}

bool AtStage(const Json& state, const char* stage) {
    const auto it = state.find("flow");
    return it != state.end() && it->is_string() && *it == stage;
}

double TimeLeft(const Json& state) {
    const auto it = state.find("timeLeft");
    return it != state.end() && it->is_number() ? it->get<double>() : 99.0;
}

class Feel {
  public:
    Feel(std::string out, std::string cli) : out(std::move(out)), cli(std::move(cli)) {}
    Tally tally;

    void Run(int width, int height, CollectableType set, const std::string& textLanguage = "",
             bool textLarger = false) {
        const std::string setName(CollectableTypeName(set));
        dir = out + "/" + std::to_string(width) + "x" + std::to_string(height) + "/" + setName;
        std::filesystem::create_directories(dir);
        where = std::to_string(width) + "x" + std::to_string(height) + " " + setName;
        const int type = int(set);
        if (!textLanguage.empty()) {
            language = textLanguage;
            largerText = textLarger;
            const std::string tag = language + (largerText ? "-larger" : "");
            where += " " + tag;
            Data("first-" + tag, "{\"selectedType\":" + std::to_string(type) + "}", type, false);
            Tutorials(width, height, "tutorials-" + tag);
            return;
        }
        const std::string seen =
            "\"seenTutorials\":[{\"seen\":true,\"tutorialType\":0},{\"seen\":true,"
            "\"tutorialType\":1},{\"seen\":true,\"tutorialType\":2},{\"seen\":true,"
            "\"tutorialType\":3}],";
        // A returning player with a best of 20 in the set and colour symbols on.
        Data("returning",
             "{" + seen + "\"selectedType\":" + std::to_string(type) +
                 ",\"scores\":[{\"type\":" + std::to_string(type) + ",\"scores\":[4,9,12,15,20]}]}",
             type, true);
        Play(width, height);
        // Colours measured without the shake, which would move the piece between the two frames.
        if (set == CollectableType::gem || set == CollectableType::art) {
            Data("calm", "{" + seen + "\"selectedType\":" + std::to_string(type) + "}", type, true,
                 true);
            WrongOnRed(width, height, set);
        }
        Data("first", "{\"selectedType\":" + std::to_string(type) + "}", type, false);
        Tutorials(width, height);
    }

  private:
    void Write(const std::string& path, const std::string& json) {
        WriteDocument(tally, cli, path, json);
    }

    void Data(const std::string& tag, const std::string& game, int type, bool symbols,
              bool calm = false) {
        dataDir = dir + "/data-" + tag;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Write(dataDir + "/gameData.dat", game);
        Write(dataDir + "/unlocked.dat",
              "{\"unlockedTypes\":[0," + std::to_string(type) + "],\"purchasePoints\":40}");
        Write(dataDir + "/accessSettings.dat",
              std::string("{\"colorSymbols\":") + (symbols ? "true" : "false") +
                  ",\"reducedMotion\":" + (calm ? "true" : "false") + "}");
    }

    // A window and the app in it, driven by the automation's commands.
    struct Session {
        std::unique_ptr<DesktopMedia> media;
        std::unique_ptr<App> app;
        std::unique_ptr<HeadlessDriver> driver;
    };

    bool Open(Session& s, int width, int height) {
        std::string error;
        s.media = OpenCheckWindow(width, height, &error);
        if (!s.media) {
            tally.Check(false, where + ": the window opens: " + error);
            return false;
        }
        AppOptions options;
        options.dataDir = dataDir;
        options.seed = 5;
        options.scene = "Game";
        options.language = language;
        options.largerText = largerText;
        options.atlas = &s.media->Atlas();
        s.app = std::make_unique<App>(options);
        PlayInWindow(*s.app, *s.media);
        Engine& engine = s.app->GetEngine();
        engine.SetScreen(
            {float(s.media->Window().DrawableWidth()), float(s.media->Window().DrawableHeight())});
        s.driver = std::make_unique<HeadlessDriver>(*s.app);
        session = &s;
        return true;
    }

    Json Do(const std::string& command) {
        Json answer = Json::parse(session->driver->Execute(command));
        if (answer.contains("error"))
            tally.Check(false, where + ": \"" + command + "\" answered " + answer.dump());
        return answer;
    }
    // Frames that nobody looks at rasterise one pixel.
    Json Quietly(const std::string& command) {
        session->media->Renderer().SetFrameClip(Rect{0, 0, 1, 1});
        Json answer = Do(command);
        session->media->Renderer().SetFrameClip(std::nullopt);
        return answer;
    }
    Bitmap Shot() { return WholeFrame(*session->app, session->media->Renderer()); }
    // Screenshots at the given frames from now (the first one of the frame just run).
    std::vector<Bitmap> Burst(const std::vector<int>& frames) {
        std::vector<Bitmap> shots;
        int at = 0;
        for (int frame : frames) {
            if (frame > at) Do("frames " + std::to_string(frame - at));
            at = frame;
            shots.push_back(Shot());
        }
        return shots;
    }
    void Save(const std::string& name, const std::vector<Bitmap>& shots) {
        std::string error;
        // With FEEL_WHOLE_SHOTS set, every picture is kept whole too (NAME-N.png).
        if (std::getenv("FEEL_WHOLE_SHOTS"))
            for (size_t i = 0; i < shots.size(); ++i)
                tally.Check(
                    SavePng(dir + "/" + name + "-" + std::to_string(i) + ".png", shots[i], &error),
                    where + ": picture " + name + " " + error);
        // Side by side in one row, each shrunk (by whole steps) to about 480 pixels high.
        std::vector<const Bitmap*> row;
        for (const Bitmap& shot : shots) row.push_back(&shot);
        const int step = shots.empty() ? 1 : std::max(1, shots.front().height / 480);
        tally.Check(SavePng(dir + "/" + name + ".png",
                            ContactSheet(row, step, std::max(1, int(row.size())), 6), &error),
                    where + ": contact sheet " + name + " " + error);
    }
    template <class Condition>
    Json WaitFor(Condition reached, int tenths) {
        Json s = Do("state");
        for (int i = 0; i < tenths && !reached(s); ++i) {
            Quietly("wait 0.1");
            s = Do("state");
        }
        return s;
    }
    void Next(std::vector<Bitmap>& shots, const std::vector<int>& frames) {
        Do("tap Canvas/NavArea/Nav/Next");
        for (Bitmap& b : Burst(frames)) shots.push_back(std::move(b));
    }

    void Play(int width, int height) {
        Session s;
        if (!Open(s, width, height)) return;
        WaitFor([](const Json& j) { return AtStage(j, "game"); }, 60);
        for (int i = 0; i < 5; ++i) Quietly("tap-unique");
        Quietly("wait 5");
        std::vector<Bitmap> correct{Shot()};
        Do("tap-unique");
        for (Bitmap& b : Burst({0, 2, 4, 6, 9, 12, 18, 24, 36})) correct.push_back(std::move(b));
        Save("correct", correct);
        Quietly("wait 0.5");
        std::vector<Bitmap> wrong{Shot()};
        Do("tap-twin");
        for (Bitmap& b : Burst({0, 2, 4, 6, 9, 12, 18})) wrong.push_back(std::move(b));
        Save("wrong", wrong);
        // The last five seconds: the tick at 5 s left, its pulse, and the seconds after.
        WaitFor([](const Json& j) { return TimeLeft(j) < 5.3; }, 400);
        for (int i = 0; i < 30 && TimeLeft(Do("state")) > 4.99; ++i) Quietly("frames 1");
        Save("low-time", Burst({0, 4, 9, 18, 60, 120, 180}));
        WaitFor([](const Json& j) { return AtStage(j, "results"); }, 100);
        Quietly("wait 1");
        CheckResultsRow();
        std::vector<Bitmap> results{Shot()};
        Next(results, {6, 18, 40});
        Next(results, {30});
        Next(results, {30});
        Save("results", results);
        // A second game beats the best of 20.
        Do("tap Canvas/NavArea/Nav/PlayAgain");
        Quietly("wait 2");
        for (int i = 0; i < 21; ++i) Quietly("tap-unique");
        WaitFor([](const Json& j) { return AtStage(j, "results"); }, 400);
        Quietly("wait 1");
        std::vector<Bitmap> best;
        Next(best, {6, 18, 40, 60});
        Next(best, {30});
        Next(best, {30});
        Save("results-new-best", best);
    }

    // A wrong tap on a red piece: its colour moves by at least 25 while its colour symbol stays.
    void WrongOnRed(int width, int height, CollectableType set) {
        Session s;
        if (!Open(s, width, height)) return;
        WaitFor([](const Json& j) { return AtStage(j, "game"); }, 60);
        const std::string red = set == CollectableType::gem ? "ruby" : "red";
        for (int round = 0; round < 12; ++round) {
            const Json state = Do("state");
            const Json& pieces = state["board"]["pieces"];
            const int unique = state["board"]["uniqueIndex"].get<int>();
            int target = -1;
            for (int i = 0; i < int(pieces.size()); ++i) {
                if (i == unique || pieces[i]["hidden"].get<bool>()) continue;
                for (const auto& [key, value] : pieces[i]["values"].items())
                    if (value == red) target = i;
                if (target >= 0) break;
            }
            if (target < 0) {
                Quietly("tap-unique");
                Quietly("wait 0.3");
                continue;
            }
            const Json& r = pieces[target]["rect"];
            const Rect piece{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                             r[3].get<float>()};
            const Bitmap before = Shot();
            Do("tap-piece " + std::to_string(target));
            Do("frames 1");
            const Bitmap marked = Shot();
            // The picture's middle (its art, not the empty corners of its square) and the
            // symbol's corner, bottom right.
            const Rect middle{piece.x + piece.width * 0.25f, piece.y + piece.height * 0.3f,
                              piece.width * 0.5f, piece.height * 0.4f};
            const float side = piece.width * 0.2f;
            const Rect symbol{piece.x + piece.width * 0.97f - side,
                              piece.y + piece.height * 0.97f - side, side * 0.8f, side * 0.8f};
            const double change = MeanDifference(before, marked, middle);
            const double kept = MeanDifference(before, marked, symbol);
            char figure[160];
            std::snprintf(figure, sizeof figure,
                          "%s: a wrong tap on a red piece changes its colour by %.1f (CIEDE2000, "
                          "needs 25); its colour symbol by %.1f (needs under 10)",
                          where.c_str(), change, kept);
            std::printf("figure: %s\n", figure);
            tally.Check(change >= 25 && kept < 10, figure);
            Save("wrong-red", {before, marked});
            return;
        }
        tally.Check(false, where + ": no red piece with a twin came up");
    }

    // The kit's kind of the button at `path` (none when it is not there, or with `shown` not
    // shown).
    std::optional<ButtonKind> KindOf(const std::string& path, bool shown = false) {
        Node* node = session->app->GetEngine().FindNode(path);
        if (!node || (shown && !node->ActiveInHierarchy())) return std::nullopt;
        const KitButton* kit = node->GetComponent<KitButton>();
        return kit ? std::optional(kit->kind) : std::nullopt;
    }

    // The results' row: playing again is the one primary button, on the right and the widest;
    // stepping back and on are round arrow buttons, as the score menu's browsing, never primary.
    void CheckResultsRow() {
        const std::string row = "Canvas/NavArea/Nav/";
        tally.Check(KindOf(row + "PlayAgain") == ButtonKind::Primary &&
                        KindOf(row + "Previous") != ButtonKind::Primary &&
                        KindOf(row + "Next") != ButtonKind::Primary,
                    where + ": on the results Play again is the one primary button");
        Engine& engine = session->app->GetEngine();
        Node* again = engine.FindNode(row + "PlayAgain");
        Node* back = engine.FindNode(row + "Previous");
        Node* next = engine.FindNode(row + "Next");
        if (!again || !back || !next) return;
        const Rect a = again->WorldRect(), b = back->WorldRect(), n = next->WorldRect();
        tally.Check(
            a.x >= b.x + b.width && a.x >= n.x + n.width && a.width > b.width && a.width > n.width,
            where + ": Play again is on the right of the others and wider");
    }

    // The card of the tutorial on show against what it holds. Its elements (the heading's and the
    // words' letters, the picture as drawn, the buttons) lie inside it; the widest band of it,
    // top to bottom, that none of them takes is under 110 canvas units (the margins and gaps of
    // the dialog, no fixed card's left-over room); and it leaves the clock's seconds uncovered.
    // Prints the share of its height no element takes.
    void CheckCard(int width, int page) {
        Engine& engine = session->app->GetEngine();
        const std::string path = "Canvas/Menus/TutorialMenu/Panel";
        Node* card = engine.FindNode(path);
        const std::string what = where + " tutorial page " + std::to_string(page);
        if (!card) {
            tally.Check(false, what + ": the card " + path + " is there");
            return;
        }
        const Rect box = card->WorldRect();
        std::vector<std::pair<std::string, Rect>> parts;
        std::optional<Rect> seconds;
        const Json state = Do("state");
        for (const Json& t : state["texts"]) {
            const std::string at = t["path"];
            const Json& l = t["letters"];
            const Rect letters{l[0].get<float>(), l[1].get<float>(), l[2].get<float>(),
                               l[3].get<float>()};
            if (at == "Canvas/Safe/TimeLeft") seconds = letters;
            if (at.rfind(path + "/Heading", 0) == 0 || at.rfind(path + "/Body", 0) == 0)
                parts.push_back({at, letters});
        }
        const Json clickable = Do("interactables");
        for (const Json& e : clickable["elements"]) {
            const std::string at = e["path"];
            if (at.rfind(path + "/Buttons/", 0) == 0)
                parts.push_back({at, Rect{e["x"].get<float>(), e["y"].get<float>(),
                                          e["width"].get<float>(), e["height"].get<float>()}});
        }
        if (Node* picture = engine.FindNode(path + "/Body/Picture")) {
            std::vector<Image*> images;
            picture->GetComponentsInChildren(images);
            std::optional<Rect> drawn;
            for (Image* image : images) {
                const Rect r = image->GetNode().WorldRect();
                if (!drawn) {
                    drawn = r;
                    continue;
                }
                const float x0 = std::min(drawn->x, r.x), y0 = std::min(drawn->y, r.y);
                const float x1 = std::max(drawn->x + drawn->width, r.x + r.width);
                const float y1 = std::max(drawn->y + drawn->height, r.y + r.height);
                drawn = Rect{x0, y0, x1 - x0, y1 - y0};
            }
            if (drawn) parts.push_back({path + "/Body/Picture", *drawn});
        }
        std::string names;
        for (const auto& part : parts) names += " " + part.first;
        tally.Check(parts.size() >= 4,
                    what + ": heading, words, picture and a button show:" + names);
        std::string spilt;
        for (const auto& [at, r] : parts)
            if (r.x < box.x - 2 || r.y < box.y - 2 || r.x + r.width > box.x + box.width + 2 ||
                r.y + r.height > box.y + box.height + 2)
                spilt += " " + at;
        tally.Check(spilt.empty(), what + ": nothing spills out of the card" + spilt);
        // The bands of the card's height its parts take, merged, and the empty ones between.
        std::vector<std::pair<float, float>> bands;
        for (const auto& [at, r] : parts)
            bands.push_back({std::max(r.y, box.y), std::min(r.y + r.height, box.y + box.height)});
        std::sort(bands.begin(), bands.end());
        float covered = 0, widest = 0, reached = box.y;
        for (const auto& [top, bottom] : bands) {
            widest = std::max(widest, top - reached);
            if (bottom > reached) {
                covered += bottom - std::max(top, reached);
                reached = bottom;
            }
        }
        widest = std::max(widest, box.y + box.height - reached);
        // In canvas units, the dialog's own measure (its margins are 40, its gaps 24).
        const Node* canvas = engine.FindNode("Canvas");
        const float unit = canvas && canvas->Size().x > 0 ? float(width) / canvas->Size().x : 1;
        const float empty = box.height > 0 ? 1 - covered / box.height : 1;
        char figure[200];
        std::snprintf(figure, sizeof figure,
                      "%s: the card is %.0f%% empty, its widest empty band %.0f units (needs "
                      "under 110)",
                      what.c_str(), 100 * empty, widest / unit);
        std::printf("figure: %s\n", figure);
        tally.Check(widest / unit < 110, figure);
        // Before the first game starts the number is not written yet: its place then.
        if (!seconds)
            if (Node* place = engine.FindNode("Canvas/Safe/TimeLeft")) seconds = place->WorldRect();
        const bool clear =
            seconds && (seconds->x >= box.x + box.width || seconds->x + seconds->width <= box.x ||
                        seconds->y >= box.y + box.height || seconds->y + seconds->height <= box.y);
        tally.Check(clear, what + ": the card leaves the clock's seconds uncovered");
        // The way on (next, or continue on a one-page book) is the primary button; back is not.
        const auto next = KindOf(path + "/Buttons/Next", true);
        const auto done = KindOf(path + "/Buttons/Continue", true);
        const auto back = KindOf(path + "/Buttons/Previous");
        tally.Check((next ? next : done) == ButtonKind::Primary &&
                        back.value_or(ButtonKind::Secondary) == ButtonKind::Secondary,
                    what + ": the way on is the primary button, back a secondary one");
    }

    // Every page of every tutorial, the main rules as a first game opens them.
    void Tutorials(int width, int height, const std::string& name = "tutorials") {
        Session s;
        if (!Open(s, width, height)) return;
        Quietly("wait 0.6");
        std::vector<Bitmap> pages{Shot()};
        int page = 0;
        CheckCard(width, page++);
        Engine& engine = s.app->GetEngine();
        MenuManager& menus = engine.Require<MenuManager>();
        auto turn = [&] {
            const Json state = Do("state");
            if (!state.contains("tutorial")) return false;
            const bool last =
                state["tutorial"]["continue"].get<bool>() ||
                state["tutorial"]["page"].get<int>() + 1 >= state["tutorial"]["pages"].get<int>();
            Do(std::string("tap-menu Panel/Buttons/") +
               (state["tutorial"]["continue"].get<bool>() ? "Continue" : "Next"));
            Quietly("wait 0.4");
            if (!last) {
                pages.push_back(Shot());
                CheckCard(width, page++);
            }
            return !last;
        };
        while (turn()) {
        }
        for (int book = 1; book < 4; ++book) {
            const TutorialBook* tutorial = FindAssets(engine)->GetTutorialBook(TutorialType(book));
            if (!tutorial) continue;
            menus.ShowTutorialMenu(*tutorial, true);
            Quietly("wait 0.5");
            pages.push_back(Shot());
            CheckCard(width, page++);
            while (turn()) {
            }
        }
        Save(name, pages);
    }

    std::string out, cli, dir, where, dataDir, language;
    bool largerText = false;
    Session* session = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const bool larger = argc == 7 && std::string_view(argv[6]) == "larger";
    if (argc < 5 || argc > 7 || (argc == 7 && !larger)) {
        std::fprintf(
            stderr,
            "usage: feel_check OUT_DIR TWINLESS_CLI WIDTHxHEIGHT SET [LANGUAGE [larger]]\n");
        return 2;
    }
    int width = 0, height = 0;
    if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "feel_check: a size is WIDTHxHEIGHT, not %s\n", argv[3]);
        return 2;
    }
    std::optional<CollectableType> set;
    for (CollectableType type : AllCollectableTypes())
        if (CollectableTypeName(type) == std::string_view(argv[4])) set = type;
    if (!set) {
        std::fprintf(stderr, "feel_check: no set named %s\n", argv[4]);
        return 2;
    }
    Feel feel(argv[1], argv[2]);
    feel.Run(width, height, *set, argc >= 6 ? argv[5] : "", larger);
    std::printf("feel shots: %d passed, %d failed\n", feel.tally.passed, feel.tally.failed);
    return feel.tally.failed == 0 ? 0 : 1;
}
