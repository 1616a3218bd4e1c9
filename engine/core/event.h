#pragma once
// A multicast list of no-argument handlers, each bound to an owner. Raising runs over a snapshot
// taken when the raise starts, so a handler that clears the list does not stop that raise;
// handlers whose owner has been destroyed are skipped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Event {
public:
    template <class Owner>
    void Add(const Owner* owner, std::function<void()> fn) {
        handlers_.push_back({static_cast<const void*>(owner), detail::LifeOf(owner), std::move(fn)});
    }
    // A handler with no owner lives as long as the list.
    void Add(std::function<void()> fn) { handlers_.push_back({nullptr, nullptr, std::move(fn)}); }

    void Clear() { handlers_.clear(); }
    template <class Owner>
    void RemoveOwner(const Owner* owner) {
        std::erase_if(handlers_, [&](const Handler& h) { return h.key == static_cast<const void*>(owner); });
    }
    void Raise() const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (!h.life || h.life->alive) h.fn();
    }
    void operator()() const { Raise(); }
    // Live handlers only.
    size_t size() const {
        size_t n = 0;
        for (const Handler& h : handlers_)
            if (!h.life || h.life->alive) ++n;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Handler {
        const void* key;
        std::shared_ptr<Life> life;
        std::function<void()> fn;
    };
    std::vector<Handler> handlers_;
};

}  // namespace engine
