#pragma once
// Weak handles to scene objects and components. A handle reads as empty once its target has been
// destroyed (swept at the end of a frame), so a reference kept across frames never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

// Shared between an object and every handle to it; flipped when the object is swept.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

namespace detail {
const LifeToken& LifeOf(const GameObject* o);
const LifeToken& LifeOf(const Component* c);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.life()) {}

    void reset(T* p = nullptr) {
        ptr_ = p;
        life_.reset();
        if (!p) return;
        if constexpr (std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>) {
            life_ = detail::LifeOf(p);
        } else {
            // An interface implemented by a component: find the component through a cross-cast.
            const Component* c = dynamic_cast<const Component*>(p);
            if (c) life_ = detail::LifeOf(c);
            else ptr_ = nullptr;
        }
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    // Identity comparison: a handle to a destroyed object still names that object.
    template <class U>
    bool operator==(const Ref<U>& o) const { return static_cast<const void*>(ptr_) == o.raw() && alive() == o.alive(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    T* raw() const { return ptr_; }
    const std::shared_ptr<Life>& life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace engine
