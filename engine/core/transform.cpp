/*
 * Places objects in a parent tree and turns local position, Euler angles and scale into world
 * values and back. World values are composed by walking up the parent links on each call; only the
 * local rotation and local map are cached. Setters store a local value and take a new stamp, which
 * makes that cache stale without visiting the children. World setters convert through the parent's
 * current map, so the parent link must be in place before they run.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {
// One counter serves all transforms, so a newer change has a larger stamp whichever object it was
// made on; worldStamp() relies on this.
uint64_t NextStamp() {
    static uint64_t counter = 0;
    return ++counter;
}
// Cosines of right angles come out as tiny non-zero floats; this makes them exactly zero.
float Snap(float v) { return std::fabs(v) < 1e-6f ? 0.0f : v; }
}  // namespace

Affine2 RotationFromEuler(Vec3 e) {
    float rz = e.z * kDeg2Rad;
    float cz = std::cos(rz), sz = std::sin(rz);
    // Rotations about x and y act in the plane as foreshortening along y and x; 180 is a flip.
    float cx = Snap(std::cos(e.x * kDeg2Rad)), cy = Snap(std::cos(e.y * kDeg2Rad));
    Affine2 rot = Affine2::Linear(cz, -sz, sz, cz);
    return Affine2::Linear(cy, 0, 0, 1) * Affine2::Linear(1, 0, 0, cx) * rot;
}

// A y flip negates only the top row, so the angle is read from c and d. A flip about x returns in
// the y form: (180, 0, 30) becomes (0, 180, -150).
Vec3 EulerFromRotation(const Affine2& r) {
    if (r.det() >= 0) return {0, 0, Snap(std::atan2(r.c, r.a) * kRad2Deg)};
    // One flip: express it as a turn about y (x mirrored) after the z rotation.
    return {0, 180, Snap(std::atan2(r.c, r.d) * kRad2Deg)};
}

void Transform::touch() { stamp_ = NextStamp(); }

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

// mapsStamp_ starts unequal to stamp_, so the first read fills the maps too. Scale acts first,
// then rotation, then translation.
void Transform::RefreshLocalMaps() const {
    localRotation_ = RotationFromEuler(localEuler_);
    localMap_ = Affine2::Translation(localPosition_.xy()) * localRotation_ *
                Affine2::Linear(localScale_.x, 0, 0, localScale_.y);
    mapsStamp_ = stamp_;
}

Affine2 Transform::worldRotation() const {
    if (mapsStamp_ != stamp_) RefreshLocalMaps();
    return parent_ ? parent_->worldRotation() * localRotation_ : localRotation_;
}

Affine2 Transform::localToWorld() const {
    if (mapsStamp_ != stamp_) RefreshLocalMaps();
    return parent_ ? parent_->localToWorld() * localMap_ : localMap_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->localToWorld().apply(localPosition_.xy());
    // Depth simply adds up along the chain, untouched by scale or rotation.
    return {p, parent_->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->localToWorld().inverse().apply(p.xy());
    SetLocalPosition({local, p.z - parent_->position().z});
}

Vec3 Transform::eulerAngles() const { return EulerFromRotation(worldRotation()); }

// The stored angles are normalised: x becomes 0 and y is 0 or 180, whatever form was passed in.
void Transform::SetEulerAngles(Vec3 e) {
    Affine2 want = RotationFromEuler(e);
    if (parent_) {
        Affine2 p = parent_->worldRotation();
        // The inverse of an orthogonal map is its transpose.
        Affine2 pt = Affine2::Linear(p.a, p.c, p.b, p.d);
        want = pt * want;
    }
    SetLocalEulerAngles(EulerFromRotation(want));
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 ps = parent_->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Vec2 Transform::right() const { return worldRotation().applyLinear({1, 0}); }
Vec2 Transform::up() const { return worldRotation().applyLinear({0, 1}); }

// Keeps the order of the remaining siblings, but neither stamps nor notifies; that is left to the
// caller.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become a child of its own descendant.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;
    // World values and the active state must be read while the old parent is still linked.
    Vec3 pos = position();
    Vec3 euler = eulerAngles();
    Vec3 scale = lossyScale();
    const Affine2 drawn = localToWorld();
    bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetEulerAngles(euler);
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives 3; on an axis where the parent is
            // almost zero, the world value is kept.
            auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            scale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
        }
        SetLocalScale(scale);
        if (parent_) KeepDrawnMap(drawn);
    }
    // KeepDrawnMap writes the local fields directly after the maps were cached, so without this
    // stamp the old map would still be used.
    touch();
    owner_.OnHierarchyChanged(wasActive);
}

// Under a mirrored parent, rotation and scale taken apart no longer give the same picture (the
// mirror turns the child's angle the other way): then the local placement is worked out from the
// whole map, as a turn and a scale whose x may be negative.
void Transform::KeepDrawnMap(const Affine2& drawn) {
    const Affine2 now = localToWorld();
    const float err = std::fabs(now.a - drawn.a) + std::fabs(now.b - drawn.b) + std::fabs(now.c - drawn.c) +
                      std::fabs(now.d - drawn.d);
    const float size = std::fabs(drawn.a) + std::fabs(drawn.b) + std::fabs(drawn.c) + std::fabs(drawn.d);
    if (err <= 1e-4f * std::max(size, 1e-6f)) return;
    // Translation is dropped because SetPosition has already settled it.
    Affine2 p = parent_->localToWorld();
    p.tx = p.ty = 0;
    Affine2 lin = drawn;
    lin.tx = lin.ty = 0;
    const Affine2 local = p.inverse() * lin;
    // Reads local as turn times scale, so the second column is (-sy sin, sy cos). For a child
    // drawn at 30 degrees with scale 1 under a parent scaled (-1, 1), this gives turn -30, sy 1
    // and sx -1.
    const float sy = std::sqrt(local.b * local.b + local.d * local.d);
    const float turn = std::atan2(-local.b, local.d);
    const float sx = local.a * std::cos(turn) + local.c * std::sin(turn);
    localEuler_ = {0, 0, turn * kRad2Deg};
    localScale_ = {sx, sy, localScale_.z};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// An empty path returns this transform. The first child with a matching name is taken without
// backtracking: if two are called "Arm" and only the second has "Hand", "Arm/Hand" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// With own stamp 5 and a parent's 9 the result is 9, so a moved ancestor shows here though the
// child was not touched.
uint64_t Transform::worldStamp() const {
    uint64_t s = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
    return s;
}

}  // namespace engine
