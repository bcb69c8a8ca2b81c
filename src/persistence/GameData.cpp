/*
 * Keeps the play progress in two flat lists, one entry per set and one per tutorial, that are
 * searched linearly by type. Defaults and repair both fill the lists from the enumeration counts,
 * and the scoring and tutorial calls rely on that: they throw std::out_of_range when an entry is
 * missing instead of creating it. So a document read from storage has to go through
 * RecoverIfNeeded before play uses it. Changing an entry takes it out and appends it again, so
 * list positions and references into the lists don't outlast a change.
 */
#include "persistence/GameData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace twinless {

// The list stays in order of arrival, not of size. With a limit of 5, adding 30 to {50, 20, 90,
// 70, 40} drops the 20 and gives {50, 90, 70, 40, 30}; adding 30 once more changes nothing, since
// a tie with the lowest is refused. The emptiness test keeps min_element from yielding end() when
// the limit is zero or less.
void GameData::CollecableScore::AddScore(int score, int scoreLimit) {
    if (std::ssize(scores) >= scoreLimit && !scores.empty()) {
        auto lowest = std::min_element(scores.begin(), scores.end());
        if (*lowest >= score) return;
        scores.erase(lowest);
    }
    scores.push_back(score);
}

GameData::GameData(std::vector<TutorialData> seenTutorials, CollectableType selectedType,
                   std::vector<CollecableScore> scores)
    : seenTutorials(std::move(seenTutorials)),
      selectedType(selectedType),
      scores(std::move(scores)) {}

std::shared_ptr<GameData> GameData::_DefaultValue() {
    std::vector<TutorialData> tutorials;
    for (int t = 0; t < kTutorialTypeCount; ++t)
        tutorials.emplace_back(false, static_cast<TutorialType>(t));
    std::vector<CollecableScore> scores;
    for (int c = 0; c < CollectableTypeCount(); ++c)
        scores.emplace_back(static_cast<CollectableType>(c));
    return std::make_shared<GameData>(std::move(tutorials), CollectableType::seashell,
                                      std::move(scores));
}

void GameData::RecoverIfNeeded() {
    // A stored number that names no set or tutorial would make the lookups below fail on every
    // later call; such entries carry nothing the game can show, so they go.
    std::erase_if(scores, [](const CollecableScore& entry) {
        return !IsValidCollectableType(static_cast<int32_t>(entry.type));
    });
    std::erase_if(seenTutorials, [](const TutorialData& entry) {
        return !IsValidTutorialType(static_cast<int32_t>(entry.tutorialType));
    });
    if (!IsValidCollectableType(static_cast<int32_t>(selectedType)))
        selectedType = CollectableType::seashell;

    // Runs after the invalid entries are gone. Entries already present keep their scores and
    // order; the missing ones are appended with an empty list.
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        auto type = static_cast<CollectableType>(c);
        if (FindScores(type) == scores.end()) scores.emplace_back(type);
    }
    for (int t = 0; t < kTutorialTypeCount; ++t) {
        auto type = static_cast<TutorialType>(t);
        if (FindTutorial(type) == seenTutorials.end()) seenTutorials.emplace_back(false, type);
    }
}

std::vector<GameData::CollecableScore>::iterator GameData::FindScores(CollectableType type) {
    return std::find_if(scores.begin(), scores.end(),
                        [type](const CollecableScore& s) { return s.type == type; });
}

std::vector<GameData::TutorialData>::const_iterator GameData::FindTutorial(
    TutorialType tutorialType) const {
    return std::find_if(
        seenTutorials.begin(), seenTutorials.end(),
        [tutorialType](const TutorialData& t) { return t.tutorialType == tutorialType; });
}

namespace {
[[noreturn]] void NoScoresFor(CollectableType type) {
    throw std::out_of_range("no score entry for set " + std::to_string(static_cast<int32_t>(type)));
}
[[noreturn]] void NoTutorialEntryFor(TutorialType type) {
    throw std::out_of_range("no tutorial entry for tutorial " +
                            std::to_string(static_cast<int32_t>(type)));
}
}  // namespace

// The lookup is checked before anything moves, so a throw leaves the document unchanged. The entry
// is moved out before the erase, which invalidates `found`. It goes to the end even when the score
// is too low to be kept.
void GameData::AddScore(int score) {
    auto found = FindScores(selectedType);
    if (found == scores.end()) NoScoresFor(selectedType);
    CollecableScore entry = std::move(*found);
    scores.erase(found);
    entry.AddScore(score, NumScoresSaved());
    scores.push_back(std::move(entry));
}

std::vector<int32_t>& GameData::CurrentScores() {
    return ScoreForCollectable(selectedType);
}

// The reference is good only until the entry list next changes: AddScore shifts the entries, even
// when it scores another set.
std::vector<int32_t>& GameData::ScoreForCollectable(CollectableType type) {
    auto found = FindScores(type);
    if (found == scores.end()) NoScoresFor(type);
    return found->scores;
}

bool GameData::HasSeenTutorial(TutorialType tutorialType) const {
    auto found = FindTutorial(tutorialType);
    if (found == seenTutorials.end()) NoTutorialEntryFor(tutorialType);
    return found->seen;
}

void GameData::SeenTutorial(TutorialType tutorialType) {
    auto found = FindTutorial(tutorialType);
    if (found == seenTutorials.end()) NoTutorialEntryFor(tutorialType);
    // Copied first, because the erase destroys the element `found` points to.
    TutorialData entry = *found;
    seenTutorials.erase(found);
    entry.seen = true;
    seenTutorials.push_back(entry);
}

// True for an empty list as well, as in a default-constructed document that was never repaired.
bool GameData::AllTutorialsSeen() const {
    return std::all_of(seenTutorials.begin(), seenTutorials.end(),
                       [](const TutorialData& t) { return t.seen; });
}

}  // namespace twinless
