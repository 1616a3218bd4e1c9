#pragma once
// Buffers Box2D's begin and end callbacks per collider pair and turns them, after each step,
// into enter, stay and exit steps of the components. A pair that stops and starts touching
// between two dispatches (a collider rebuilt after a resize) counts as staying. While no live
// component has a stay step, only the pairs that began or ended something are visited: the
// others would only stay.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory_resource>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collision.h"

namespace engine {

class Collider2D;
class World;

class ContactTracker {
public:
    void Begin(b2Contact* contact);
    void End(b2Contact* contact);
    // Runs the contact steps of everything that changed or stayed since the last call.
    // Steps no live component of `world` overrides are passed over.
    void Dispatch(const World& world);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& c, uint32_t mask) const;
    size_t pairCount() const { return pairs_.size(); }

private:
    using Key = std::tuple<uint64_t, uint64_t, bool>;  // serials (smaller first), trigger
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        int touching = 0;
        int touchingBefore = 0;
        bool began = false;
        Vec2 relativeVelocity;  // b's velocity minus a's when the contact began
        std::vector<b2Contact*> live;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Item {
        Phase phase;
        Pair* pair;  // valid while dispatching: pairs are erased only afterwards
        Key key;
    };
    static void Points(const void* pair, bool flip, std::vector<ContactPoint2D>& out);
    // The component step (steps::k...) an item of this kind and phase runs.
    static uint16_t StepBit(bool trigger, Phase phase);
    void Deliver(const Item& item, bool aSide);
    // The items of one pair, its bookkeeping for the next dispatch, and whether it is kept.
    bool Classify(const Key& key, Pair& p);
    // Runs an item's steps on both parties, unless nobody hears it.
    void DeliverItem(const World& world, const Item& item);
    // Dispatch over the touched pairs only, the others staying with nobody to hear it.
    void DispatchTouched(const World& world);
    static bool AnyStayStep(const World& world);

    // The pairs are walked every step: their nodes come from a pool of their own, kept together
    // in memory, rather than from wherever the heap has room.
    std::pmr::unsynchronized_pool_resource pairNodes_;
    std::pmr::map<Key, Pair> pairs_{&pairNodes_};
    std::vector<Item> items_;
    std::vector<Key> leftOver_;  // pairs that ended: forgotten once their exit went out
    std::vector<Key> touched_;   // pairs begun or ended since the last dispatch (repeats allowed)
    std::vector<Key> visited_;   // the touched pairs the current dispatch classified, in order
    Collision2D scratch_;
};

}  // namespace engine
