#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 PointVelocity(b2Body* body, const b2Vec2& p) { return FromB2(body->GetLinearVelocityFromWorldPoint(p)); }
}  // namespace

uint16_t ContactTracker::StepBit(bool trigger, Phase phase) {
    static constexpr uint16_t kBits[2][3] = {
        {steps::kCollisionEnter, steps::kCollisionStay, steps::kCollisionExit},
        {steps::kTriggerEnter, steps::kTriggerStay, steps::kTriggerExit}};
    return kBits[trigger ? 1 : 0][static_cast<int>(phase)];
}

void ContactTracker::Begin(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    bool swapped = ca->serial() > cb->serial();
    if (swapped) std::swap(ca, cb);
    Pair& p = pairs_[Key{ca->serial(), cb->serial(), trigger}];
    if (!p.a.raw()) {
        p.a.reset(ca);
        p.b.reset(cb);
        p.trigger = trigger;
    }
    if (p.touching == 0 && !p.began) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetPosition();
        b2Body* ba = (swapped ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
        b2Body* bb = (swapped ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
        p.relativeVelocity = PointVelocity(bb, at) - PointVelocity(ba, at);
    }
    p.touching++;
    p.began = true;
    p.live.push_back(contact);
    touched_.push_back(Key{ca->serial(), cb->serial(), trigger});
}

void ContactTracker::End(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (ca->serial() > cb->serial()) std::swap(ca, cb);
    auto it = pairs_.find(Key{ca->serial(), cb->serial(), trigger});
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    auto live = std::find(p.live.begin(), p.live.end(), contact);
    if (live == p.live.end()) return;
    p.live.erase(live);
    p.touching--;
    touched_.push_back(it->first);
}

void ContactTracker::Points(const void* pair, bool flip, std::vector<ContactPoint2D>& out) {
    const Pair& p = *static_cast<const Pair*>(pair);
    const Collider2D* a = p.a.get();
    if (!a) return;
    for (b2Contact* c : p.live) {
        int n = c->GetManifold()->pointCount;
        if (n == 0) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from its fixture A to B; each side sees it pointing at itself.
        bool fromA = ColliderOf(c->GetFixtureA()) == a;
        float sign = fromA == flip ? -1.0f : 1.0f;
        for (int i = 0; i < n; ++i) out.push_back({FromB2(wm.points[i]), FromB2(wm.normal) * sign, wm.separations[i]});
    }
}

bool ContactTracker::AnyStayStep(const World& world) {
    return world.AnyHandles(steps::kCollisionStay) || world.AnyHandles(steps::kTriggerStay);
}

bool ContactTracker::Classify(const Key& key, Pair& p) {
    bool before = p.touchingBefore > 0, now = p.touching > 0;
    if (!before && now) items_.push_back({Phase::Enter, &p, key});
    else if (before && now) items_.push_back({Phase::Stay, &p, key});
    else if (before && !now) items_.push_back({Phase::Exit, &p, key});
    else if (p.began) {  // touched and let go within one step
        items_.push_back({Phase::Enter, &p, key});
        items_.push_back({Phase::Exit, &p, key});
    }
    bool ended = !now && (before || p.began);
    p.touchingBefore = p.touching;
    p.began = false;
    if (!now && !ended) return false;
    if (ended) leftOver_.push_back(key);
    return true;
}

void ContactTracker::DeliverItem(const World& world, const Item& item) {
    // Most pairs just stay touching, and most games leave that step empty everywhere.
    if (item.phase == Phase::Stay && !world.AnyHandles(StepBit(item.pair->trigger, Phase::Stay))) return;
    if (!item.pair->a || !item.pair->b) return;  // a party is gone: no step for the other
    Deliver(item, true);
    Deliver(item, false);
}

void ContactTracker::Dispatch(const World& world) {
    items_.clear();
    leftOver_.clear();
    if (!AnyStayStep(world)) {
        DispatchTouched(world);
    } else {
        touched_.clear();
        for (auto it = pairs_.begin(); it != pairs_.end();)
            it = Classify(it->first, it->second) ? std::next(it) : pairs_.erase(it);
        for (const Item& item : items_) DeliverItem(world, item);
    }
    items_.clear();
    for (const Key& k : leftOver_) {
        auto it = pairs_.find(k);
        if (it != pairs_.end() && it->second.touching == 0) pairs_.erase(it);
    }
}

// A pair nothing began or ended on since the last dispatch touches as it did then: all it adds is
// a stay, which nobody hears, so it is left unvisited. Should a contact step give some component
// a stay step, the untouched pairs not yet passed have their stays put back in order from there
// on, as a visit of every pair would have listed and then delivered them.
void ContactTracker::DispatchTouched(const World& world) {
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    visited_.swap(touched_);
    touched_.clear();  // fills again with what the steps end
    for (const Key& key : visited_)
        if (auto it = pairs_.find(key); it != pairs_.end() && !Classify(key, it->second)) pairs_.erase(it);

    for (size_t i = 0;; ++i) {
        if (AnyStayStep(world)) {
            // The untouched pairs past the last item delivered stay: merged in by key.
            std::vector<Item> rest(items_.begin() + static_cast<std::ptrdiff_t>(i), items_.end());
            auto it = i > 0 ? pairs_.upper_bound(items_[i - 1].key) : pairs_.begin();
            items_.resize(i);
            size_t r = 0;
            for (; it != pairs_.end(); ++it) {
                while (r < rest.size() && rest[r].key < it->first) items_.push_back(rest[r++]);
                if (it->second.touchingBefore > 0 && !std::binary_search(visited_.begin(), visited_.end(), it->first))
                    items_.push_back({Phase::Stay, &it->second, it->first});
            }
            items_.insert(items_.end(), rest.begin() + static_cast<std::ptrdiff_t>(r), rest.end());
            for (size_t k = i; k < items_.size(); ++k) DeliverItem(world, items_[k]);
            return;
        }
        if (i == items_.size()) return;
        DeliverItem(world, items_[i]);
    }
}

void ContactTracker::Deliver(const Item& item, bool aSide) {
    Pair& p = *item.pair;
    Collider2D* self = aSide ? p.a.get() : p.b.get();
    Collider2D* other = aSide ? p.b.get() : p.a.get();
    Rigidbody2D* selfBody = self->attachedRigidbody();
    GameObject* objects[2] = {&self->gameObject(), selfBody ? &selfBody->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;

    const uint16_t bit = StepBit(p.trigger, item.phase);
    if (!((objects[0]->componentSteps() | (objects[1] ? objects[1]->componentSteps() : 0)) & bit)) return;

    using CollisionStep = void (Component::*)(const Collision2D&);
    using TriggerStep = void (Component::*)(Collider2D&);
    CollisionStep collisionStep = nullptr;
    TriggerStep triggerStep = nullptr;
    if (p.trigger) {
        triggerStep = item.phase == Phase::Enter  ? &Component::OnTriggerEnter2D
                      : item.phase == Phase::Stay ? &Component::OnTriggerStay2D
                                                  : &Component::OnTriggerExit2D;
    } else {
        collisionStep = item.phase == Phase::Enter  ? &Component::OnCollisionEnter2D
                        : item.phase == Phase::Stay ? &Component::OnCollisionStay2D
                                                    : &Component::OnCollisionExit2D;
        Collision2D& c = scratch_;
        c.collider = other;
        c.otherCollider = self;
        c.rigidbody = other->attachedRigidbody();
        c.otherRigidbody = selfBody;
        c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other->gameObject();
        c.transform = &c.gameObject->transform();
        c.relativeVelocity = aSide ? p.relativeVelocity : -p.relativeVelocity;
        // Exits have no points; the others work theirs out if a step reads them.
        if (item.phase == Phase::Exit) c.contacts.Reset(nullptr, nullptr, false);
        else c.contacts.Reset(&ContactTracker::Points, &p, aSide);
    }
    // Nothing is freed while contacts are dispatched (destruction waits for the end of the
    // frame), so a mark check is enough between steps of the components; a party destroyed
    // by an earlier step still hears this one out.
    for (GameObject* o : objects) {
        if (!o) continue;
        const auto& comps = o->components();
        // Index loop: a step may add components; removals wait for the end of the frame.
        for (size_t i = 0; i < comps.size() && !o->destroyMarked(); ++i) {
            Component& comp = *comps[i];
            if (!comp.Handles(bit)) continue;
            if (triggerStep) (comp.*triggerStep)(*other);
            else (comp.*collisionStep)(scratch_);
        }
    }
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    uint64_t x = std::min(a.serial(), b.serial()), y = std::max(a.serial(), b.serial());
    for (bool trigger : {false, true}) {
        auto it = pairs_.find(Key{x, y, trigger});
        if (it != pairs_.end() && it->second.touching > 0) return true;
    }
    return false;
}

bool ContactTracker::IsTouchingLayers(const Collider2D& c, uint32_t mask) const {
    for (const auto& [key, p] : pairs_) {
        if (p.touching == 0) continue;
        const Collider2D* other = nullptr;
        if (p.a.get() == &c) other = p.b.get();
        else if (p.b.get() == &c) other = p.a.get();
        if (other && ((mask >> (other->layer() & 31)) & 1u)) return true;
    }
    return false;
}

}  // namespace engine
