#pragma once
// ShareSheet: how the game hands a short text to the player's other apps, a service of the engine
// (Sharing(engine)). The page offers the browser's share sheet (the Web Share API) where it has
// one, else the clipboard; the desktop writes the clipboard. The one made on first use (headless
// runs, tests) only keeps the text and answers that it was copied. Every kind keeps the last text
// and how it went, for the automation's state.
#include <functional>
#include <optional>
#include <string>

namespace twinless {

class Engine;

enum class ShareOutcome {
    shared,     // the share sheet took it
    copied,     // it is on the clipboard
    cancelled,  // the player closed the share sheet
    failed,
};

const char* ShareOutcomeName(ShareOutcome outcome);

class ShareSheet {
  public:
    using Done = std::function<void(ShareOutcome)>;
    virtual ~ShareSheet() = default;

    // `done` runs once, now or on a later frame.
    void Share(const std::string& text, Done done);
    // The address a shared text points to: the page's own, without its query (which may carry the
    // player's save key); "" where there is no page.
    virtual std::string PageAddress() const { return ""; }

    const std::string& LastText() const { return lastText; }
    std::optional<ShareOutcome> LastOutcome() const { return lastOutcome; }

  protected:
    virtual void Deliver(const std::string& /*text*/, Done done) { done(ShareOutcome::copied); }

  private:
    std::string lastText;
    std::optional<ShareOutcome> lastOutcome;
};

ShareSheet& Sharing(Engine& engine);

}  // namespace twinless
