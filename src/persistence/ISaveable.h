#pragma once
// A saved document: it knows the name it is stored under, builds its own default and repairs
// itself after it has been read.
#include <memory>
#include <string>

namespace twinless {

class ISaveable {
  public:
    virtual ~ISaveable() = default;
    virtual std::string PathName() const = 0;
    virtual std::shared_ptr<ISaveable> DefaultValue() const = 0;
    virtual void RecoverIfNeeded() = 0;
};

}  // namespace twinless
