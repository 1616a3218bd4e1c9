// Physics components built from templates: designer fields, references between parts, and
// layer masks by name.
#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/layer_mask.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace physics_test {
struct MaskHolder : engine::Component {
    engine::LayerMask targets;
};
RB_COMPONENT(MaskHolder) { f.Field("targets", &MaskHolder::targets); }
}  // namespace physics_test

namespace {
const char* kPendulum = R"({"templates": {"Pendulum": {
  "name": "Pendulum",
  "children": [
    {"name": "Pivot", "position": [0, 2],
     "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
    {"name": "Bob", "position": [1, 2], "scale": [10, 10], "layer": "Enemy",
     "components": [
       {"type": "Rigidbody2D", "mass": 3, "gravityScale": 2, "constraints": "FreezeRotation"},
       {"type": "BoxCollider2D", "size": [0.05, 0.05], "friction": 0.1},
       {"type": "HingeJoint2D", "connectedBody": "Pivot", "anchor": [-0.1, 0],
        "useLimits": true, "lowerAngle": -30, "upperAngle": 30},
       {"type": "MaskHolder", "targets": ["Default", "Enemy"]}]}
  ]}}})";
}  // namespace

TEST_F(PhysicsTest, ATemplateBuildsBodiesCollidersAndJointsFromDesignerFields) {
    world.layers().SetName(9, "Enemy");
    world.templates().LoadText(kPendulum, "pendulum.json", world.layers());
    GameObject& p = world.Instantiate("Pendulum", {0, 0});
    GameObject& bob = p.transform().Find("Bob")->gameObject();
    auto* rb = bob.GetComponent<Rigidbody2D>();
    auto* hinge = bob.GetComponent<engine::HingeJoint2D>();
    EXPECT_EQ(rb->mass, 3);
    EXPECT_EQ(rb->constraints, engine::RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(hinge->connectedBody.get(), p.transform().Find("Pivot")->gameObject().GetComponent<Rigidbody2D>());
    EXPECT_EQ(bob.GetComponent<MaskHolder>()->targets.value, (1u << 0) | (1u << 9));
    Steps(50);
    EXPECT_TRUE(hinge->isBuilt());
    EXPECT_NEAR(Distance(rb->position(), {0, 2}), 1, 0.02f) << "swings on its hinge";
    EXPECT_EQ(engine::Physics2D::OverlapPoint(rb->position() + Vec2{0.24f, 0}), bob.GetComponent<engine::Collider2D>())
        << "the box scaled by ten";
}

TEST(PhysicsTemplates, AnUnknownLayerNameInAMaskFailsAtLoadNamingTheField) {
    engine::World world;
    const char* bad = R"({"templates": {"T": {"components": [{"type": "MaskHolder", "targets": ["Nowhere"]}]}}})";
    try {
        world.templates().LoadText(bad, "bad.json", world.layers());
        FAIL() << "loaded";
    } catch (const engine::TemplateError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("targets"), std::string::npos) << what;
        EXPECT_NE(what.find("Nowhere"), std::string::npos) << what;
    }
}
