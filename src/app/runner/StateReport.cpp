/*
 * Builds one JSON object by running stored functions in the order they were registered, each
 * writing its own keys into the shared object. A selection by name picks contributors, not keys,
 * and one contributor may write several keys. Most of the engine's contributors only read current
 * values, but those for sounds and the log also empty what they report, so a build that runs them
 * starts a new span for the next.
 */
#include "app/runner/StateReport.h"

#include <algorithm>
#include <cmath>

#include "app/runner/App.h"
#include "app/runner/AudioRecorder.h"
#include "app/runner/Rounded.h"
#include "app/runner/TextsReport.h"
#include "platform/core/Log.h"
#include "platform/ui/ReportedLabel.h"
#include "platform/ui/Text.h"

namespace twinless {

// Names are not checked for duplicates: two contributors of one name both run, and the later wins
// any key they share.
void StateReport::Add(std::string name, Contributor contributor) {
    contributors.emplace_back(std::move(name), std::move(contributor));
}

nlohmann::ordered_json StateReport::Build(App& app) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, contributor] : contributors) contributor(app, state);
    return state;
}

nlohmann::ordered_json StateReport::Build(App& app, const std::vector<std::string>& names) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, contributor] : contributors) {
        // The outer loop runs over the contributors, so the order of `names` has no effect, a name
        // given twice runs its contributor once, and an unknown name is ignored.
        if (std::find(names.begin(), names.end(), name) != names.end()) contributor(app, state);
    }
    return state;
}

std::vector<std::string> StateReport::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : contributors) names.push_back(entry.first);
    return names;
}

void StateReport::AddEngineMembers(std::shared_ptr<LogCapture> log) {
    // Asking for "scene" gives all three keys, while "frame" or "time" alone matches no
    // contributor here.
    Add("scene", [](App& app, nlohmann::ordered_json& state) {
        Engine& engine = app.GetEngine();
        state["scene"] = engine.SceneName();
        state["frame"] = engine.GetTime().FrameCount();
        // Three decimals by default: 1.23456 is reported as 1.235.
        state["time"] = Rounded(engine.GetTime().GameTime());
    });
    Add("labels", [](App& app, nlohmann::ordered_json& state) {
        std::vector<ReportedLabel*> labels;
        app.GetEngine().FindAll(labels);
        if (labels.empty()) return;
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (ReportedLabel* label : labels) {
            // Labels are keyed by name, so of two with the same name the later text stays. A label
            // without a Text beside it is skipped, which can leave the object empty.
            if (Text* text = label->GetComponent<Text>()) out[label->name] = text->GetText();
        }
        state["labels"] = out;
    });
    Add("texts", [](App& app, nlohmann::ordered_json& state) {
        nlohmann::ordered_json texts = ReportTexts(app);
        if (!texts.empty()) state["texts"] = std::move(texts);
    });
    // What the audio device in use was asked: the null one of a headless run or a window's real
    // one.
    Add("sounds", [](App& app, nlohmann::ordered_json& state) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        uint64_t lost = 0;
        for (const PlayedSound& sound : app.HeardAudio().TakePlayed(&lost)) {
            out.push_back({{"sound", sound.clip},
                           {"volume", Rounded(sound.volumeScale)},
                           {"pitch", Rounded(sound.pitch)}});
        }
        // Written even when nothing was played, so an empty array means silence since the last
        // take.
        state["sounds"] = out;
        // Only past the record's bound; a driver that looks at least every few thousand sounds
        // never sees it.
        if (lost) state["soundsLost"] = lost;
    });
    Add("music", [](App& app, nlohmann::ordered_json& state) {
        AudioRecorder& audio = app.HeardAudio();
        // Tested before the mixer is asked for, so the member is left out until the music is set
        // up.
        if (!audio.MusicSetUp()) return;
        IMusicMixer& music = audio.Music();
        state["music"] = {{"snapshot", music.CurrentSnapshot()},
                          {"musicVol", Rounded(music.GetFloat("musicVol"), 1)}};
    });
    // The captured shared pointer keeps the log capture alive for as long as this contributor
    // exists.
    Add("log", [log](App&, nlohmann::ordered_json& state) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const LogEntry& entry : log->entries)
            out.push_back({{"level", LogLevelName(entry.level)}, {"text", entry.text}});
        // Cleared only after the entries are copied into the answer, so each entry is reported
        // once.
        log->Clear();
        state["log"] = out;
    });
}

}  // namespace twinless
