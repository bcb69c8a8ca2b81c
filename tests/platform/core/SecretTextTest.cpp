#include "platform/core/SecretText.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace twinless;

TEST(SecretText, KeysAreCutToFourDigitsWhereverTheyStand) {
    const std::string key = "76e0cbcb0123456789abcdef01234567";
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"GET http://127.0.0.1:9/saves/" + key + "/gameData.dat: Failed to connect",
         "GET http://127.0.0.1:9/saves/76e0\u2026/gameData.dat: Failed to connect"},
        {key, "76e0\u2026"},
        {"a " + key + key, "a 76e0\u2026"},  // one run, however long
        {"76E0CBCB0123456789ABCDEF01234567 upper", "76E0\u2026 upper"},
        // Shorter runs are other things (a port, a time, a tag) and stay.
        {"etag \"65f1a2b3-1c\" at 20261224T064540", "etag \"65f1a2b3-1c\" at 20261224T064540"},
        {std::string(31, 'a'), std::string(31, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutSecrets(c.given), c.shown) << c.given;

    // The log applies it to every line, whoever writes it.
    LogCapture log;
    Log::Warning("PUT /saves/" + key + "/unlocked.php failed");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].text, "PUT /saves/76e0\u2026/unlocked.php failed");
}
