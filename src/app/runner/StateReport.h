#pragma once
// The `state` answer of the headless driver, built from contributors: each one adds its members
// to the state object, in the order they were added; a contributor that has nothing to say in
// the current scene adds nothing (members that do not apply are left out). The engine's own
// members come from AddEngineMembers; the game's subsystems add theirs (flow, play, board, menus,
// ...) through AddGameDriverExtensions.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace twinless {

class App;
class LogCapture;

class StateReport {
  public:
    using Contributor = std::function<void(App& app, nlohmann::ordered_json& state)>;

    void Add(std::string name, Contributor contributor);
    nlohmann::ordered_json Build(App& app) const;
    // The named contributors only, in the order they were added: a few members read without
    // taking the sounds and the log that the next full state reports.
    nlohmann::ordered_json Build(App& app, const std::vector<std::string>& names) const;
    std::vector<std::string> Names() const;

    // scene, frame, time, labels, texts, sounds (since the last state), music, log (since the last
    // state).
    void AddEngineMembers(std::shared_ptr<LogCapture> log);

  private:
    std::vector<std::pair<std::string, Contributor>> contributors;
};

}  // namespace twinless
