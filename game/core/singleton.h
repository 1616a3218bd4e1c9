#pragma once
// The two bases of the game's managers.
//
// Singleton<T>: the first object to wake registers as Instance (then Init runs); later copies
// remove their whole object at the end of the frame. A manager that must outlive scene loads
// calls AwakePersistent from its own Awake instead.
//
// SingletonMonoBehavior<T>: Instance() finds the scene's object on first use, or creates one
// named after the class; a copy that wakes after Instance was resolved removes itself.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    // Empty until an object of T registers; a destroyed manager reads as empty.
    static inline engine::Ref<T> Instance;

    void Awake() override {
        if (!Instance) {
            Instance.reset(static_cast<T*>(this));
            Init();
        } else if (Instance.get() != this) {
            world().Destroy(&gameObject());
        }
    }
    // Compares the address, not liveness: the handle may already read as empty here.
    void OnDestroy() override {
        if (Instance.raw() == this) Instance.reset();
    }

protected:
    virtual void Init() {}
    // Registration for managers kept across scene loads; Init does not run.
    void AwakePersistent() {
        if (!Instance) {
            world().DontDestroyOnLoad(gameObject());
            Instance.reset(static_cast<T*>(this));
        } else if (Instance.get() != this) {
            world().Destroy(&gameObject());
        }
    }
};

namespace detail {
inline std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

template <class T>
class SingletonMonoBehavior : public engine::Component {
public:
    static T& Instance() {
        if (!instance) instance.reset(engine::World::Current().FindObjectOfType<T>());
        if (!instance) {
            auto& obj = engine::World::Current().CreateObject(detail::SimpleTypeName(typeid(T)));
            instance.reset(obj.AddComponent<T>());
        }
        return *instance;
    }

    // A copy that wakes after the look-up resolved to another live object removes itself; the
    // resolved object itself is spared.
    void Awake() override {
        if (instance && instance.get() != this) world().Destroy(&gameObject());
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace game
