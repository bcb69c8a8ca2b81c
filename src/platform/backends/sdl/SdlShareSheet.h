#pragma once
// The desktop's way of sharing a text: the clipboard, through SDL (the window must be open).
#include "platform/io/ShareSheet.h"

namespace twinless {

class SdlShareSheet final : public ShareSheet {
  protected:
    void Deliver(const std::string& text, Done done) override;
};

}  // namespace twinless
