#pragma once
// The box ragdoll shared by the physics tests and the physics benchmark: twelve boxes joined
// by eleven limited hinges, each part turned toward a target angle every frame. The parts are
// children of one root with local scale ±10 (a negative x mirrors the whole body), so the
// designer sizes below are a tenth of the world size. Also builds the same body with bare
// Box2D calls, for comparison.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"

namespace ragdoll_scene {

using engine::Vec2;

constexpr float kPartScale = 10;
constexpr int kPartCount = 12;

struct PartSpec {
    const char* name;
    int parent;    // index of the part it hangs from, or -1
    Vec2 centre;   // world units above the feet, facing +x
    Vec2 size;     // world units
    float mass;
    float lower, upper;  // hinge limits, degrees, this part relative to its parent
};

// Facing +x: a knee bends the foot backward (negative), an elbow the hand forward (positive).
inline constexpr std::array<PartSpec, kPartCount> kParts{{
    {"Head", 1, {0, 2.10f}, {0.30f, 0.30f}, 4, -30, 30},
    {"Chest", -1, {0, 1.775f}, {0.40f, 0.35f}, 10, 0, 0},
    {"Belly", 1, {0, 1.45f}, {0.36f, 0.30f}, 15, -20, 20},
    {"Hip", 2, {0, 1.15f}, {0.36f, 0.30f}, 10, -20, 20},
    {"UpHandLeft", 1, {-0.27f, 1.70f}, {0.14f, 0.40f}, 3, -60, 170},
    {"UpHandRight", 1, {0.27f, 1.70f}, {0.14f, 0.40f}, 3, -60, 170},
    {"LowerHandLeft", 4, {-0.27f, 1.30f}, {0.14f, 0.40f}, 2, 0, 140},
    {"LowerHandRight", 5, {0.27f, 1.30f}, {0.14f, 0.40f}, 2, 0, 140},
    {"UpLegLeft", 3, {-0.09f, 0.75f}, {0.18f, 0.50f}, 5, -30, 100},
    {"UpLegRight", 3, {0.09f, 0.75f}, {0.18f, 0.50f}, 5, -30, 100},
    {"LowerLegLeft", 8, {-0.09f, 0.25f}, {0.18f, 0.50f}, 4, -120, 0},
    {"LowerLegRight", 9, {0.09f, 0.25f}, {0.18f, 0.50f}, 4, -120, 0},
}};

// A part's hinge sits on the edge of its box that faces its parent: the top of a limb, the
// bottom of the head.
inline Vec2 JointPoint(const PartSpec& p) {
    float half = p.size.y * 0.5f;
    bool above = p.parent >= 0 && p.centre.y > kParts[p.parent].centre.y;
    return p.centre + Vec2{0, above ? -half : half};
}

constexpr float kTurnForce = 20;  // share of the gap closed per second

// Turns its body toward a target angle every frame: the rule that lets a ragdoll stand.
class Balance : public engine::Component {
public:
    float targetRotation = 0;
    float force = kTurnForce;
    engine::Rigidbody2D* rb = nullptr;

    void Start() override { rb = GetComponent<engine::Rigidbody2D>(); }
    void Update() override {
        if (!rb) return;
        float a = rb->rotation();
        float d = std::fmod(targetRotation - a, 360.0f);
        if (d < 0) d += 360.0f;
        if (d > 180.0f) d -= 360.0f;
        float t = std::clamp(force * engine::Time::deltaTime(), 0.0f, 1.0f);
        rb->MoveRotation(a + d * t);
    }
};

struct Ragdoll {
    engine::GameObject* root = nullptr;
    std::array<engine::Rigidbody2D*, kPartCount> bodies{};
    std::array<engine::HingeJoint2D*, kPartCount> hinges{};  // none on Chest
    std::array<Balance*, kPartCount> balance{};

    engine::Rigidbody2D* part(const std::string& name) const {
        for (int i = 0; i < kPartCount; ++i)
            if (name == kParts[i].name) return bodies[i];
        return nullptr;
    }
    // Mirrors every part (local x scale −10) or turns it back.
    void Face(float sign) const {
        for (auto* b : bodies) b->transform().SetLocalScale({sign * kPartScale, kPartScale, kPartScale});
    }
    void SetBalancing(bool on) const {
        for (auto* b : balance) b->SetEnabled(on);
    }
};

inline Ragdoll BuildRagdoll(engine::World& world, Vec2 feet, int layer, float facing = 1) {
    Ragdoll r;
    r.root = &world.CreateObject("Ragdoll");
    r.root->transform().SetPosition(Vec2{feet.x, feet.y});
    for (int i = 0; i < kPartCount; ++i) {
        const PartSpec& p = kParts[i];
        engine::GameObject& o = world.CreateObject(p.name, &r.root->transform());
        o.SetLayer(layer);
        o.transform().SetLocalPosition({p.centre.x * facing, p.centre.y, 0});
        o.transform().SetLocalScale({facing * kPartScale, kPartScale, kPartScale});
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->mass = p.mass;
        auto* box = o.AddComponent<engine::BoxCollider2D>();
        box->size = p.size / kPartScale;
        box->friction = 0.8f;
        r.bodies[i] = rb;
        r.balance[i] = o.AddComponent<Balance>();
    }
    for (int i = 0; i < kPartCount; ++i) {
        const PartSpec& p = kParts[i];
        if (p.parent < 0) continue;
        auto* h = r.bodies[i]->gameObject().AddComponent<engine::HingeJoint2D>();
        h->connectedBody = r.bodies[p.parent];
        h->anchor = (JointPoint(p) - p.centre) / kPartScale;
        h->useLimits = true;
        h->lowerAngle = p.lower;
        h->upperAngle = p.upper;
        r.hinges[i] = h;
    }
    return r;
}

inline engine::GameObject& BuildGround(engine::World& world, float width, int layer) {
    engine::GameObject& g = world.CreateObject("Ground");
    g.SetLayer(layer);
    g.transform().SetPosition(Vec2{0, -0.5f});
    auto* box = g.AddComponent<engine::BoxCollider2D>();
    box->size = {width, 1};
    box->friction = 0.8f;
    return g;
}

// The same ragdolls with bare Box2D calls, made in the order and with the arithmetic the
// engine uses, so both worlds run the same simulation and only the wrapper's cost differs.
// Mask bits keep a ragdoll's parts from touching each other, as the layer matrix does.
struct BareRagdoll {
    std::array<b2Body*, kPartCount> bodies{};
    std::array<engine::Affine2, kPartCount> maps{};   // each part's local-to-world map
    std::array<float, kPartCount> spin{}, inertia{};  // kept over a turning step
    uint16 category = 0, mask = 0;
    float facing = 1;
};

// A part's map as the transform hierarchy computes it: root at the feet, part below it.
inline engine::Affine2 PartMap(Vec2 feet, const PartSpec& p, float facing) {
    using engine::Affine2;
    Affine2 root = Affine2::Translation(feet) * engine::RotationFromEuler({}) * Affine2::Linear(1, 0, 0, 1);
    Affine2 local = Affine2::Translation({p.centre.x * facing, p.centre.y}) * engine::RotationFromEuler({}) *
                    Affine2::Linear(facing * kPartScale, 0, 0, kPartScale);
    return root * local;
}

// Bodies first (as the engine builds pending bodies before their shapes).
inline BareRagdoll BuildBareBodies(b2World& world, Vec2 feet, uint16 category, uint16 mask, float facing = 1) {
    BareRagdoll r;
    r.category = category, r.mask = mask, r.facing = facing;
    for (int i = 0; i < kPartCount; ++i) {
        r.maps[i] = PartMap(feet, kParts[i], facing);
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(r.maps[i].tx, r.maps[i].ty);
        bd.angularDamping = 0.05f;  // the engine's default angular drag
        r.bodies[i] = world.CreateBody(&bd);
    }
    return r;
}

// Shapes as the box collider gives them: the designer box scaled by the part's map.
inline void BuildBareShapes(BareRagdoll& r) {
    for (int i = 0; i < kPartCount; ++i) {
        Vec2 h = (kParts[i].size / kPartScale) * 0.5f;
        const engine::Affine2& m = r.maps[i];
        engine::Affine2 shape = engine::Affine2::Linear(m.a, m.b, m.c, m.d);
        b2Vec2 pts[4];
        Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        for (int k = 0; k < 4; ++k) {
            Vec2 p = shape.apply(corners[k]);
            pts[k].Set(p.x, p.y);
        }
        b2PolygonShape box;
        box.Set(pts, 4);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1;
        fd.friction = 0.8f;
        fd.filter.categoryBits = r.category;
        fd.filter.maskBits = r.mask;
        r.bodies[i]->CreateFixture(&fd);
    }
    // The designer's mass, spread as the shapes' areas say.
    for (int i = 0; i < kPartCount; ++i) {
        b2Body* b = r.bodies[i];
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        md.I *= kParts[i].mass / md.mass;
        md.mass = kParts[i].mass;
        b->SetMassData(&md);
    }
}

inline void BuildBareJoints(b2World& world, const BareRagdoll& r) {
    for (int i = 0; i < kPartCount; ++i) {
        const PartSpec& p = kParts[i];
        if (p.parent < 0) continue;
        const engine::Affine2& own = r.maps[i];
        const engine::Affine2& parent = r.maps[p.parent];
        Vec2 anchor = (JointPoint(p) - p.centre) / kPartScale;
        Vec2 connected = parent.inverse().apply(own.apply(anchor));
        b2RevoluteJointDef jd;
        jd.bodyA = r.bodies[p.parent];
        jd.bodyB = r.bodies[i];
        Vec2 a = engine::Affine2::Linear(parent.a, parent.b, parent.c, parent.d).applyLinear(connected);
        Vec2 b = engine::Affine2::Linear(own.a, own.b, own.c, own.d).applyLinear(anchor);
        jd.localAnchorA.Set(a.x, a.y);
        jd.localAnchorB.Set(b.x, b.y);
        bool mirrored = r.facing < 0;
        jd.enableLimit = true;
        jd.lowerAngle = (mirrored ? -p.upper : p.lower) * engine::kDeg2Rad;
        jd.upperAngle = (mirrored ? -p.lower : p.upper) * engine::kDeg2Rad;
        world.CreateJoint(&jd);
    }
}

// What Balance and the engine's move-rotation do for one step, by hand: the velocity that
// turns each part toward upright, with its turning made stiff for the step.
inline void BalanceBare(BareRagdoll& r, float dt) {
    float t = std::clamp(kTurnForce * dt, 0.0f, 1.0f);
    for (int i = 0; i < kPartCount; ++i) {
        b2Body* b = r.bodies[i];
        float a = b->GetAngle() * engine::kRad2Deg;
        float d = std::fmod(0 - a, 360.0f);
        if (d < 0) d += 360.0f;
        if (d > 180.0f) d -= 360.0f;
        float target = a + d * t;
        float w = (target * engine::kDeg2Rad - b->GetAngle()) * (1.0f / dt);
        w *= 1.0f + dt * b->GetAngularDamping();
        r.spin[i] = b->GetAngularVelocity();
        b->SetAngularVelocity(w);
        b->SetAwake(true);
        b2MassData md;
        b->GetMassData(&md);
        r.inertia[i] = md.I;
        float offset = md.mass * b2Dot(md.center, md.center);
        md.I = (md.I - offset) * 1000.0f + offset;
        b->SetMassData(&md);
    }
}

inline void EndBalanceBare(BareRagdoll& r) {
    for (int i = 0; i < kPartCount; ++i) {
        b2Body* b = r.bodies[i];
        b->SetAngularVelocity(r.spin[i]);
        b2MassData md;
        b->GetMassData(&md);
        md.I = r.inertia[i];
        b->SetMassData(&md);
    }
}

}  // namespace ragdoll_scene
