// Named components with an owner. An owner keeps its components in creation
// order, destroys them with itself, and finds them by name.
#pragma once
#include "platform/toolkit/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }

    // The owned components, in creation order.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index).get(); }

    // The first owned component, in creation order, whose name equals `name`
    // with the letters a to z taken as A to Z and no other character folded;
    // nullptr for the empty name or when none matches.
    TComponent* FindComponent(std::string_view name) const;

  protected:
    // Takes ownership of a component created with this one as its owner.
    template <class T> T& Adopt(std::unique_ptr<T> component) {
        T& ref = *component;
        components_.push_back(std::move(component));
        return ref;
    }

  private:
    TComponent* owner_;
    std::string name_;
    std::vector<std::unique_ptr<TComponent>> components_;
};

// True when two names are equal with only the ASCII letters folded.
bool SameComponentName(std::string_view a, std::string_view b);
