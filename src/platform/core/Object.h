#pragma once
// Object: the base of everything that lives in a scene (nodes and components) and can be destroyed.
// Ref<T>: a weak reference that reads empty as soon as its object is destroyed, even though the
// memory itself is only released at the end of the frame. Hold Refs, never raw pointers, across
// frames. T may also be an interface that objects implement (Ref<ISceneCoordinator>): the object
// behind it is then reached by a cross cast, and an implementation that is no Object is an error.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace twinless {

namespace detail {
// Shared between an object and its references; cleared when the object is destroyed.
struct Lifeline {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True from the call to Destroy on (the memory lives until the end of the frame).
    bool IsDestroyed() const { return destroyed; }

  protected:
    friend class Engine;
    template <class T>
    friend class Ref;
    void MarkDestroyed();
    const std::shared_ptr<detail::Lifeline>& Life();

  private:
    std::shared_ptr<detail::Lifeline>
        life;  // made on the first Ref, so unreferenced objects cost nothing
    bool destroyed = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (!object) return;
        Object* base = AsObject(object);
        if (!base->IsDestroyed()) {
            ptr = object;
            life = base->Life();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Dereferencing an empty reference is an error of the caller, reported as an exception.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() {
        life.reset();
        ptr = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    static Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return const_cast<Object*>(static_cast<const Object*>(object));
        } else {
            auto* base = const_cast<Object*>(dynamic_cast<const Object*>(object));
            if (!base)
                throw std::logic_error("a reference to an implementation that is not an object");
            return base;
        }
    }
    T& Checked() const {
        T* object = Get();
        if (!object)
            throw std::logic_error("empty reference: the object was destroyed or never set");
        return *object;
    }
    std::shared_ptr<detail::Lifeline> life;
    T* ptr = nullptr;
};

}  // namespace twinless
