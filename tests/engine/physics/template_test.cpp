// Physics components built from templates: designer fields, references between parts, and
// layer masks by name.
#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/layer_mask.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace physics_test {
// Loads templates from JSON text and checks both what a good one builds and how a bad one is
// refused. MaskHolder exists so that a layer mask can be tested as an ordinary component field.
// The first test names a layer, loads, instantiates and then steps the result; the others stop at
// LoadText, which must throw a TemplateError whose text points to the fault. Layer names go in
// through the world's layers, which LoadText takes as an argument.
struct MaskHolder : engine::Component {
    engine::LayerMask targets;
};
// Ties the JSON key to the member. The templates below use this component type and key as text, so
// renaming either means changing them too.
RB_COMPONENT(MaskHolder) { f.Field("targets", &MaskHolder::targets); }
}  // namespace physics_test

namespace {
// The bob is scaled by 10, so its 0.05 box is 0.5 wide in the world and its anchor of -0.1 lies 1
// unit to the left. From (1, 2) that is (0, 2), exactly where Pivot stands. The hinge refers to
// Pivot by name.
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
    // Must come before LoadText: the template uses Enemy as a layer and in a mask, and an unknown
    // layer name in a mask fails the load.
    world.layers().SetName(9, "Enemy");
    world.templates().LoadText(kPendulum, "pendulum.json", world.layers());
    GameObject& p = world.Instantiate("Pendulum", {0, 0});
    GameObject& bob = p.transform().Find("Bob")->gameObject();
    auto* rb = bob.GetComponent<Rigidbody2D>();
    auto* hinge = bob.GetComponent<engine::HingeJoint2D>();
    EXPECT_EQ(rb->mass, 3);
    EXPECT_EQ(rb->constraints, engine::RigidbodyConstraints2D::FreezeRotation);
    // The name must resolve to the Pivot inside this instance.
    EXPECT_EQ(hinge->connectedBody.get(), p.transform().Find("Pivot")->gameObject().GetComponent<Rigidbody2D>());
    // Default is layer 0 and Enemy was named as layer 9, so the mask is 1 + 512 = 513.
    EXPECT_EQ(bob.GetComponent<MaskHolder>()->targets.value, (1u << 0) | (1u << 9));
    Steps(50);
    EXPECT_TRUE(hinge->isBuilt());
    EXPECT_NEAR(Distance(rb->position(), {0, 2}), 1, 0.02f) << "swings on its hinge";
    // Half the scaled width is 0.25, so a point 0.24 from the centre is just inside. Without the
    // scale the half width would be 0.025 and the point would miss.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(rb->position() + Vec2{0.24f, 0}), bob.GetComponent<engine::Collider2D>())
        << "the box scaled by ten";
}

TEST(PhysicsTemplates, AnUnknownLayerNameInAMaskFailsAtLoadNamingTheField) {
    engine::World world;
    const char* bad = R"({"templates": {"T": {"components": [{"type": "MaskHolder", "targets": ["Nowhere"]}]}}})";
    try {
        world.templates().LoadText(bad, "bad.json", world.layers());
        // Reached only if no exception was thrown; without it a load that wrongly succeeds would
        // pass the test unnoticed.
        FAIL() << "loaded";
    } catch (const engine::TemplateError& e) {
        std::string what = e.what();
        // The message has to lead a designer to the mistake, so file, field and the unknown name
        // are each looked for.
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("targets"), std::string::npos) << what;
        EXPECT_NE(what.find("Nowhere"), std::string::npos) << what;
    }
}

TEST(PhysicsTemplates, AValueBox2DWouldAssertOnFailsTheLoadNamingTheFieldAndItsRange) {
    struct Case {
        const char* component;  // one component of the template "T"
        // Looked up as a part of the error text, so a row may stop before the "got" part when the
        // range is all it checks.
        const char* message;
    };
    // Rows sit at or beyond the edge of each range. Mass, size and radius exclude 0, while drag,
    // friction and density refuse only negatives. 1e39 is too big for a float, yet the message
    // must still show it as written. A bad point is named by its index from 0, so [2] is the
    // third. Cut to 32 bits, the mask 4294967297 would become 1 and select layer 0 alone.
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "mass": 0})", R"(field "mass": expected a number above 0, at most 1000000, got 0)"},
        {R"({"type": "Rigidbody2D", "mass": -4})", R"(field "mass": expected a number above 0)"},
        {R"({"type": "Rigidbody2D", "mass": 1e39})", R"(field "mass": expected a number above 0, at most 1000000, got 1e+39)"},
        {R"({"type": "Rigidbody2D", "linearDrag": -1})", R"(field "linearDrag": expected a number from 0 to 1000000, got -1)"},
        {R"({"type": "Rigidbody2D", "angularDrag": -0.5})", R"(field "angularDrag": expected a number from 0)"},
        {R"({"type": "Rigidbody2D", "gravityScale": 1e30})", R"(field "gravityScale": expected a number from -100 to 100)"},
        {R"({"type": "BoxCollider2D", "size": [1, -1]})", R"(field "size": expected a number above 0)"},
        {R"({"type": "BoxCollider2D", "size": [0, 1]})", R"(field "size": expected a number above 0, at most 1000000, got 0)"},
        {R"({"type": "BoxCollider2D", "friction": -0.4})", R"(field "friction": expected a number from 0)"},
        {R"({"type": "BoxCollider2D", "bounciness": 3})", R"(field "bounciness": expected a number from 0 to 1, got 3)"},
        {R"({"type": "BoxCollider2D", "density": -1})", R"(field "density": expected a number from 0)"},
        {R"({"type": "CircleCollider2D", "radius": -1})", R"(field "radius": expected a number above 0)"},
        {R"({"type": "CircleCollider2D", "radius": 0})", R"(field "radius": expected a number above 0, at most 1000000, got 0)"},
        {R"({"type": "CapsuleCollider2D", "size": [0.5, 0]})", R"(field "size": expected a number above 0)"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0]]})", R"(field "points": expected at least two points, got 1)"},
        {R"({"type": "EdgeCollider2D", "points": []})", R"(field "points": expected at least two points, got 0)"},
        {R"({"type": "CircleCollider2D", "offset": [0, 1e38]})", R"(field "offset": expected a number from -100000 to 100000)"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [1e7, 1]]})",
         R"(field "points": [2]: expected a number from -100000 to 100000, got 10000000)"},
        {R"({"type": "HingeJoint2D", "maxMotorTorque": -1})", R"(field "maxMotorTorque": expected a number from 0)"},
        {R"({"type": "HingeJoint2D", "lowerAngle": 720})", R"(field "lowerAngle": expected a number from -360 to 360)"},
        {R"({"type": "WheelJoint2D", "suspensionDampingRatio": -1})", R"(field "suspensionDampingRatio": expected)"},
        {R"({"type": "FixedJoint2D", "anchor": [1e39, 0]})", R"(field "anchor": expected a number from -100000)"},
        {R"({"type": "Rigidbody2D", "mass": "heavy"})", R"(field "mass": expected a number above 0, at most 1000000, got "heavy")"},
        // A mask as a number is one bit a layer: these wrapped into other layers.
        {R"({"type": "MaskHolder", "targets": -1})", R"(field "targets": expected a whole number from 0 to 4294967295, got -1)"},
        {R"({"type": "MaskHolder", "targets": 4294967297})",
         R"(field "targets": expected a whole number from 0 to 4294967295, got 4294967297)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new world for each row, so the template T from one row cannot meet the T of the next.
        engine::World world;
        // Wraps the component in the smallest template that holds it. The closing text must match
        // the list and the three braces opened in front.
        const std::string text = std::string(R"({"templates": {"T": {"components": [)") + c.component + "]}}}";
        try {
            world.templates().LoadText(text, "bodies.json", world.layers());
            // ADD_FAILURE records the error and lets the loop go on, whereas FAIL would return
            // from the test and leave the remaining rows untried.
            ADD_FAILURE() << "loaded";
        } catch (const engine::TemplateError& e) {
            const std::string what = e.what();
            // File and template are checked apart from the field message, because they are the
            // same for every row.
            EXPECT_NE(what.find("bodies.json: template \"T\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // The placement of a node is held to the world's bound too.
    engine::World world;
    // The refusal has to come from the load itself, since nothing is instantiated here.
    EXPECT_THROW(world.templates().LoadText(R"({"templates": {"T": {"position": [1e39, 0]}}})", "far.json", world.layers()),
                 engine::TemplateError);
}
