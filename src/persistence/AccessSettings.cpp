/*
 * Builds, repairs and updates the access settings, including a separate score list for each set in
 * relaxed games. Defaults start with one entry per set, and recovery restores that state for
 * loaded data: one entry for each valid set, none repeated. Score lookups go by type, so the order
 * of the entries does not matter.
 */
#include "persistence/AccessSettings.h"

#include <algorithm>
#include <atomic>

namespace twinless {

namespace {
// Shared by the whole process; being atomic, it can be set on one thread and read on another.
std::atomic<bool> systemPrefersReducedMotion{false};

// Accepts up to 16 ASCII letters, digits, hyphens or underscores. An empty name passes too.
bool CanBeLanguageName(const std::string& name) {
    if (name.size() > 16) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}
}  // namespace

void AccessSettings::SetSystemPrefersReducedMotion(bool prefers) {
    systemPrefersReducedMotion = prefers;
}

bool AccessSettings::SystemPrefersReducedMotion() {
    return systemPrefersReducedMotion;
}

std::shared_ptr<AccessSettings> AccessSettings::_DefaultValue() {
    auto settings = std::make_shared<AccessSettings>();
    // The system's preference is copied when the defaults are made; a later change to it leaves
    // existing settings as they are.
    settings->reducedMotion = SystemPrefersReducedMotion();
    for (int c = 0; c < CollectableTypeCount(); ++c)
        settings->relaxedScores.emplace_back(static_cast<CollectableType>(c));
    return settings;
}

void AccessSettings::RecoverIfNeeded() {
    std::vector<GameData::CollecableScore> kept;
    for (GameData::CollecableScore& entry : relaxedScores) {
        if (!IsValidCollectableType(static_cast<int32_t>(entry.type))) continue;
        bool repeated = std::any_of(kept.begin(), kept.end(),
                                    [&entry](const auto& own) { return own.type == entry.type; });
        // The first entry of a repeated set wins; the later one's scores are dropped, not merged.
        if (repeated) continue;
        // A hand-edited list longer than five keeps its best five, in their order.
        while (entry.scores.size() > size_t(NumScoresSaved()))
            entry.scores.erase(std::min_element(entry.scores.begin(), entry.scores.end()));
        kept.push_back(std::move(entry));
    }
    relaxedScores = std::move(kept);
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        auto type = static_cast<CollectableType>(c);
        bool present = std::any_of(relaxedScores.begin(), relaxedScores.end(),
                                   [type](const auto& entry) { return entry.type == type; });
        // Missing sets are appended after the kept ones, so an entry's index need not equal its
        // set number.
        if (!present) relaxedScores.emplace_back(type);
    }
    // An unacceptable name is emptied whole rather than shortened.
    if (!CanBeLanguageName(language)) language.clear();
}

void AccessSettings::AddRelaxedScore(CollectableType type, int score) {
    auto found = std::find_if(relaxedScores.begin(), relaxedScores.end(),
                              [type](const auto& entry) { return entry.type == type; });
    if (found == relaxedScores.end()) {
        relaxedScores.emplace_back(type);
        // Appending may reallocate the vector and invalidate found, so it is pointed at the new
        // last entry before use.
        found = std::prev(relaxedScores.end());
    }
    found->AddScore(score, NumScoresSaved());
}

const std::vector<int32_t>& AccessSettings::RelaxedScoresFor(CollectableType type) const {
    // Static, so the reference returned for a set without an entry stays valid after the call. A
    // reference to a real entry's scores lasts only until the entries are moved or rebuilt.
    static const std::vector<int32_t> none;
    auto found = std::find_if(relaxedScores.begin(), relaxedScores.end(),
                              [type](const auto& entry) { return entry.type == type; });
    return found == relaxedScores.end() ? none : found->scores;
}

}  // namespace twinless
