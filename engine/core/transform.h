#pragma once
// Placement of a scene object: local position (z kept for draw order), Euler rotation in degrees
// (z is the 2D angle; x and y may be 0 or 180 to flip), and local scale (negative x mirrors).
// World rotation is the product of the local rotations only, as scale never rotates: right() and
// up() of a child under a mirrored parent still follow the rotations alone.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local placement.
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 e);
    void SetLocalRotation(float zDegrees) { SetLocalEulerAngles({localEuler_.x, localEuler_.y, zDegrees}); }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p, position().z}); }
    Vec3 eulerAngles() const;           // world rotation; z is the angle in degrees
    float angle() const { return eulerAngles().z; }
    void SetEulerAngles(Vec3 e);
    void SetRotation(float zDegrees) { SetEulerAngles({0, 0, zDegrees}); }
    Vec3 lossyScale() const;
    Vec2 right() const;
    Vec2 up() const;
    void Translate(Vec2 worldDelta) { SetPosition(position().xy() + worldDelta); }

    // Full local-to-world map (with scale) and the rotation-only map.
    Affine2 localToWorld() const;
    Affine2 worldRotation() const;
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return worldRotation().applyLinear(local); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a slash-separated path of names ("Arm/Hand"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    Transform* root();

    // Change stamps let systems (physics, drawing) notice placements changed from outside.
    uint64_t stamp() const { return stamp_; }
    uint64_t worldStamp() const;

private:
    friend class GameObject;
    friend class World;
    void touch();
    void DetachFromParent();
    void KeepDrawnMap(const Affine2& drawn);
    // The local rotation and the whole local map, worked out again only after a change: the
    // interface's hit test and every drawn sprite ask for them each frame.
    void RefreshLocalMaps() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 0;
    mutable uint64_t mapsStamp_ = UINT64_MAX;  // stamp_ when the maps below were made
    mutable Affine2 localRotation_;
    mutable Affine2 localMap_;
};

// Rotation matrix in the plane for Euler angles (z applied first, then x, then y).
Affine2 RotationFromEuler(Vec3 euler);
// Inverse of RotationFromEuler for orthogonal maps: flips come back as y = 180.
Vec3 EulerFromRotation(const Affine2& r);

}  // namespace engine
