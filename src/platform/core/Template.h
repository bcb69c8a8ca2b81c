#pragma once
// Template<T>: a value that builds a node subtree. Its builder receives the fresh root node (named
// after the template, already under the parent) and returns the component of type T that callers
// get back. Copying a template copies its builder and whatever settings the builder captured; each
// Instantiate builds new, independent nodes, so instances do not share state with each other or
// with the template.
//
// While the builder runs, the new subtree is "being built": nothing in it wakes. When the builder
// returns, the subtree is activated in one go (Awake/OnEnable in hierarchy order) if its parent is
// active; the caller can then configure the instance before it starts on the next frame.
//
//   Template<Button> okButton("Ok", [label](Node& root) -> Button& {
//       root.AddComponent<Image>();
//       root.AddChild("Label").AddComponent<Text>().SetText(label);
//       return root.AddComponent<Button>();
//   });
//   Button& copy = okButton.Instantiate(panel);
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/core/Node.h"

namespace twinless {

namespace detail {
void SubtreeBuilt(Engine& engine, Node& root);
}

template <class T>
class Template {
  public:
    using Builder = std::function<T&(Node& root)>;

    Template() = default;
    Template(std::string name, Builder builder, const std::type_info* type = &typeid(T))
        : name(std::move(name)), builder(std::move(builder)), type(type) {}
    // A template of a derived class serves where a template of its base is asked for; RootType
    // still names the derived class.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Template(const Template<U>& derived)
        : name(derived.Name()),
          builder(derived.Empty() ? Builder() : Builder([b = derived](Node& root) -> T& {
              return b.Build(root);
          })),
          type(&derived.RootType()) {}

    bool Empty() const { return !builder; }
    explicit operator bool() const { return !Empty(); }
    const std::string& Name() const { return name; }
    const std::type_info& RootType() const { return *type; }

    // Builds a copy under parent (at the end of its children). An empty template is an error.
    T& Instantiate(Node& parent) const {
        if (!builder) throw std::logic_error("cannot copy an empty template");
        Node& root = parent.AddChild(name);
        root.constructing = true;
        T* result = nullptr;
        try {
            result = &builder(root);
        } catch (...) {
            root.constructing = false;
            root.Destroy();
            throw;
        }
        root.constructing = false;
        detail::SubtreeBuilt(root.GetEngine(), root);
        return *result;
    }

    // Runs the builder on a root that is already being built (for templates made of templates).
    T& Build(Node& root) const { return builder(root); }

  private:
    std::string name;
    Builder builder;
    const std::type_info* type = &typeid(T);
};

}  // namespace twinless
