#pragma once
// A multicast list of handlers taking arguments, each bound to an owner: the event type of the
// service clients. Raising runs over a snapshot taken when the raise starts; handlers whose owner
// (a component or scene object) has been destroyed are skipped.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::services {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    // An owner that is a component or a scene object ends its handlers when it goes; any other
    // owner is only a key for RemoveOwner.
    template <class Owner>
    void Add(const Owner* owner, Fn fn) {
        std::shared_ptr<Life> life;
        if constexpr (std::is_base_of_v<Component, Owner> || std::is_base_of_v<GameObject, Owner>)
            life = engine::detail::LifeOf(owner);
        handlers_.push_back({static_cast<const void*>(owner), std::move(life), std::move(fn)});
    }
    void Add(Fn fn) { handlers_.push_back({nullptr, nullptr, std::move(fn)}); }

    template <class Owner>
    void RemoveOwner(const Owner* owner) {
        std::erase_if(handlers_, [&](const Handler& h) { return h.key == static_cast<const void*>(owner); });
    }
    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (!h.life || h.life->alive) h.fn(args...);
    }

    // Live handlers only.
    size_t size() const {
        size_t n = 0;
        for (const Handler& h : handlers_)
            if (!h.life || h.life->alive) ++n;
        return n;
    }

private:
    struct Handler {
        const void* key;
        std::shared_ptr<Life> life;
        Fn fn;
    };
    std::vector<Handler> handlers_;
};

}  // namespace engine::services
