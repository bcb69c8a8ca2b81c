#pragma once
// The page's way of sharing a text: the browser's share sheet where it has one, else the
// clipboard (twinless_bridge_share); the shared text points to the page's own address.
#include "platform/io/ShareSheet.h"

namespace twinless {

class WebShareSheet final : public ShareSheet {
  public:
    ~WebShareSheet() override;
    std::string PageAddress() const override;

  protected:
    void Deliver(const std::string& text, Done done) override;

  private:
    struct Pending;
    static void Answered(void* user, int outcome);
    Pending* pending = nullptr;  // the share on its way; the browser answers one at a time
};

}  // namespace twinless
