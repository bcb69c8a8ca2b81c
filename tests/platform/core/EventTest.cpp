/*
 * Checks what an Event does when subscribers come, go or notify again in the middle of a
 * notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace twinless {
namespace {

TEST(EventTest, NotificationRunsOverTheListAsItWasWhenItBegan) {
    Event<int> event;
    std::vector<std::string> calls;
    EventHandle second = 0, added = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);  // still called this time
        // The handle is 0 until the first call, so only one subscriber is ever added; it joins
        // from the next notification, hence "added 2" but no "added 1".
        if (!added)
            added = event.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Notify(1);
    event.Notify(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, UnsubscribeByHandleAndNestedNotify) {
    Event<> event;
    int calls = 0;
    EventHandle h = event.Subscribe([&] {
        // Only the first call notifies again, which ends the recursion after one nested level and
        // gives two calls.
        if (++calls == 1) event.Notify();  // nested notification sees the same list
    });
    event.Notify();
    EXPECT_EQ(calls, 2);
    event.Unsubscribe(h);
    event.Unsubscribe(12345);  // unknown handles are ignored
    event.Notify();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace twinless
