#pragma once
// SceneObjects<I>: the objects of the loaded scene that implement interface I, collected once in
// lookup order. Each entry keeps a reference to its component, so an object destroyed since is
// skipped instead of called.
#include <vector>

#include "platform/core/Engine.h"

namespace twinless {

template <class I>
class SceneObjects {
  public:
    void Collect(Engine& engine) {
        entries.clear();
        std::vector<I*> found;
        engine.FindAll(found);
        for (I* object : found)
            entries.push_back({Ref<Component>(dynamic_cast<Component*>(object)), object});
    }
    void Add(I& object) {
        entries.push_back({Ref<Component>(dynamic_cast<Component*>(&object)), &object});
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (const Entry& entry : entries) {
            if (entry.owner) visit(*entry.object);
        }
    }
    size_t Size() const { return entries.size(); }
    // The object at index, or null when it was destroyed.
    I* At(size_t index) const { return entries[index].owner ? entries[index].object : nullptr; }

  private:
    struct Entry {
        Ref<Component> owner;
        I* object;
    };
    std::vector<Entry> entries;
};

}  // namespace twinless
