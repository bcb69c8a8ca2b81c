#pragma once
// Services: the app-lifetime services of one engine (the store of saved documents, where it
// keeps them, ...), one of each type, reached through the engine that runs them. Whoever makes
// a service provides it (the app at start-up, or the scene object that keeps one alive) and
// withdraws it before it goes, or Get makes one on first use, owned here; nothing is shared
// between engines, so a test's engine starts with none.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace twinless {

class Services {
  public:
    // Replaces a service of the same type.
    template <class T>
    void Provide(T& service) {
        services[typeid(T)] = &service;
    }
    // Withdraws the service only when it is the one provided.
    template <class T>
    void Withdraw(const T& service) {
        auto found = services.find(typeid(T));
        if (found != services.end() && found->second == &service) services.erase(found);
    }
    // The service of that type, or null.
    template <class T>
    T* Find() const {
        auto found = services.find(typeid(T));
        return found == services.end() ? nullptr : static_cast<T*>(found->second);
    }
    // The service of that type; when none was provided, one is made on this first use and lives
    // as long as the engine.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        auto made = std::make_shared<T>();
        owned.push_back(made);
        Provide(*made);
        return *made;
    }

  private:
    std::unordered_map<std::type_index, void*> services;
    std::vector<std::shared_ptr<void>> owned;
};

}  // namespace twinless
