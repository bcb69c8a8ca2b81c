#pragma once
// ReportedLabel: names the Text on its node for automation; the headless driver's `state` lists
// the text of every active reported label under its name ("labels": {"score": "Score: 3"}).
#include <string>

#include "platform/core/Component.h"

namespace twinless {

class ReportedLabel : public Component {
  public:
    explicit ReportedLabel(std::string name = {}) : name(std::move(name)) {}
    std::string name;
};

}  // namespace twinless
