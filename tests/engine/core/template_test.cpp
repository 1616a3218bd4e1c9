// Templates: data-described hierarchies, fields, references and load errors.
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"

namespace engine_test {

// Loads JSON text into a world's template library, builds objects from it and compares them with
// the text, then loads faulty text and checks the wording of the errors. The registration ties
// JSON keys to members of a probe component, and the enum's name table supplies the spellings a
// template may use. Layer names are set on the world before loading, because templates refer to
// layers by name. Instantiate fills in fields and references first and only then wakes the
// components of active objects. Mistakes in the text surface at load, before an object is built.
enum class Mood { Calm, Angry };

// Holds one member for each kind of value the templates below write. A hand or peer is written as
// a path of child names, a spawn as the name of a template.
struct Probe : engine::Component {
    int hits = 0;
    float speed = 1;
    bool armed = false;
    std::string label;
    engine::Vec2 offset;
    Mood mood = Mood::Calm;
    std::vector<int> list;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<Probe> peer;
    engine::TemplateRef spawn;
    // Stays -1 until Awake runs, then becomes 0 or 1, so a component that has not woken can be
    // told from one that woke without its reference.
    int awakeSawHand = -1;
    void Awake() override { awakeSawHand = hand ? 1 : 0; }
};

// Only the names listed here can be set from a template. awakeSawHand is not among them, so it
// reflects what Awake saw and not what a file says.
RB_COMPONENT(Probe) {
    f.Field("hits", &Probe::hits)
        .Field("speed", &Probe::speed)
        .Field("armed", &Probe::armed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("mood", &Probe::mood)
        .Field("list", &Probe::list)
        .Field("hand", &Probe::hand)
        .Field("peer", &Probe::peer)
        .Field("spawn", &Probe::spawn);
}

}  // namespace engine_test

// The spellings accepted for "mood". Their order is also the order in which the error text lists
// them: "one of Calm, Angry".
template <>
struct engine::EnumNames<engine_test::Mood> {
    static constexpr std::pair<std::string_view, engine_test::Mood> values[] = {
        {"Calm", engine_test::Mood::Calm}, {"Angry", engine_test::Mood::Angry}};
};

using engine::GameObject;
using engine::TemplateError;
using engine::World;
using engine_test::Probe;

namespace {

// Fighter refers to objects in three ways: "Arm/Hand" is a path from the object that holds the
// component, "Arm" is the same kind of path but fills a component reference, and "Bullet" names
// another template. Ammo includes that template as a child, adding a name and a position of its
// own.
const char* kGood = R"({
  "templates": {
    "Bullet": { "tag": "Shot", "components": [{ "type": "Probe", "hits": 1 }] },
    "Fighter": {
      "layer": "Body", "scale": [10, 10],
      "components": [{ "type": "Probe", "hits": 3, "speed": 2.5, "armed": true, "label": "blue",
                       "offset": [1, 2], "mood": "Angry", "list": [4, 5], "hand": "Arm/Hand",
                       "peer": "Arm", "spawn": "Bullet" }],
      "children": [
        { "name": "Arm", "position": [1, 0], "components": [{ "type": "Probe", "hits": 7 }],
          "children": [{ "name": "Hand", "position": [0.5, 0] }] },
        { "name": "Sleeper", "active": false, "components": [{ "type": "Probe" }] },
        { "template": "Bullet", "name": "Ammo", "position": [0, 1] }
      ]
    }
  }
})";

struct Loaded {
    World world;
    Loaded() {
        // Must come before the load, which looks up "Body" by name and refuses a layer it does not
        // know.
        world.layers().SetName(8, "Body");
        world.templates().LoadText(kGood, "good.json", world.layers());
    }
};

// Loads into a new world, so the templates of one case cannot clash with those of the next. Only
// TemplateError is caught; another exception type would fail the calling test.
std::string LoadError(const std::string& text) {
    World world;
    world.layers().SetName(8, "Body");
    try {
        world.templates().LoadText(text, "bad.json", world.layers());
    } catch (const TemplateError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Templates, BuildsHierarchyWithFieldsAndReferences) {
    Loaded l;
    // The position and the Euler angles in degrees apply to the root; children follow through
    // their local placement.
    GameObject& f = l.world.Instantiate("Fighter", {3, 4, 0}, {0, 0, 90});
    auto* p = f.GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hits, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->armed);
    EXPECT_EQ(p->label, "blue");
    EXPECT_EQ(p->offset, (engine::Vec2{1, 2}));
    EXPECT_EQ(p->mood, engine_test::Mood::Angry);
    EXPECT_EQ(p->list, (std::vector<int>{4, 5}));
    ASSERT_TRUE(p->hand);
    EXPECT_EQ(p->hand->name(), "Hand");
    EXPECT_EQ(p->awakeSawHand, 1) << "references are set before Awake";
    // The text gave the path of an object, but the field is a Ref<Probe>, so it holds the Probe
    // found on Arm, the one with 7 hits.
    ASSERT_TRUE(p->peer);
    EXPECT_EQ(p->peer->hits, 7);
    // A template reference leads to the template itself; nothing is spawned by setting it.
    ASSERT_NE(p->spawn.get(), nullptr);
    EXPECT_EQ(p->spawn.get()->name(), "Bullet");
    EXPECT_EQ(f.layer(), 8);
    EXPECT_EQ(f.transform().position(), (engine::Vec3{3, 4, 0}));
    EXPECT_NEAR(f.transform().angle(), 90, 1e-4);
    // The arm sits 1 unit along the root's local x, scaled by 10 and turned by 90 degrees.
    engine::Vec3 arm = f.transform().Find("Arm")->position();
    // The root's (3, 4) plus an offset of (0, 10) gives (3, 14).
    EXPECT_NEAR(arm.x, 3, 1e-4);
    EXPECT_NEAR(arm.y, 14, 1e-4);
    GameObject& ammo = f.transform().Find("Ammo")->gameObject();
    // The entry for Ammo gave neither tag nor components; both come from Bullet.
    EXPECT_EQ(ammo.tag(), "Shot");
    EXPECT_EQ(ammo.GetComponent<Probe>()->hits, 1);
    GameObject& sleeper = f.transform().Find("Sleeper")->gameObject();
    EXPECT_FALSE(sleeper.activeInHierarchy());
    EXPECT_EQ(sleeper.GetComponent<Probe>()->awakeSawHand, -1) << "an inactive child has not woken";
}

TEST(Templates, CopiesShareNoStateWithTheirTemplateOrEachOther) {
    Loaded l;
    GameObject& a = l.world.Instantiate("Fighter", {0, 0, 0});
    // The first copy is changed before the second is built, so a list or scale shared with the
    // template would show up in the second.
    a.GetComponent<Probe>()->hits = 99;
    a.GetComponent<Probe>()->list.push_back(6);
    a.transform().SetLocalScale({20, 20, 20});
    GameObject& b = l.world.Instantiate("Fighter", {0, 0, 0});
    EXPECT_EQ(b.GetComponent<Probe>()->hits, 3);
    EXPECT_EQ(b.GetComponent<Probe>()->list.size(), 2u);
    EXPECT_EQ(b.transform().localScale().x, 10);
    EXPECT_EQ(b.GetComponent<Probe>()->hand->transform().IsChildOf(b.transform()), true)
        << "each copy references its own children";
}

TEST(Templates, BadFilesFailNamingFileTemplateAndField) {
    struct Case {
        std::string text;
        std::string mustMention;
    };
    // The brackets balance, so the text is well-formed JSON and its depth is what gets it refused
    // before the type of "hits" matters.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each case holds one mistake and a piece of the message it must cause. A field of type int
    // refuses 1.5 instead of rounding it. In the last case the quoted value is cut after 60
    // characters, the opening quote and 59 letters, followed by dots.
    const Case cases[] = {
        {R"({"templates": {"T": {"components": [{"type": "Probe", "hits": "many"}]}}})", "field \"hits\""},
        {R"({"templates": {"T": {"components": [{"type": "Probe", "hits": 1.5}]}}})", "whole number"},
        {R"({"templates": {"T": {"components": [{"type": "Probe", "nope": 1}]}}})", "unknown field \"nope\""},
        {R"({"templates": {"T": {"components": [{"type": "Ghost"}]}}})", "unknown component type \"Ghost\""},
        {R"({"templates": {"T": {"components": [{"type": "Probe", "mood": "Sad"}]}}})", "one of Calm, Angry"},
        {R"({"templates": {"T": {"components": [{"type": "Probe", "hand": "No/Such"}]}}})", "no object at path"},
        {R"({"templates": {"T": {"components": [{"type": "Probe", "spawn": "Missing"}]}}})", "no template named"},
        {R"({"templates": {"T": {"layer": "Nowhere"}}})", "unknown layer \"Nowhere\""},
        {R"({"templates": {"T": {"children": [{"template": "T"}]}}})", "includes itself"},
        {R"({"templates": {"T": {"colour": "red"}}})", "unknown key \"colour\""},
        {R"({"templates": [1, 2]})", "expected {\"templates\""},
        {R"({"templates": )", "not valid JSON"},
        // Every step after the parse walks a value level by level: the limit holds at the parse.
        {R"({"templates": {"T": {"components": [{"type": "Probe", "hits": )" + deep + "}]}}}",
         "bad.json: templates.T.components[0].hits[0][0][0][0][0]...: lists and objects nested more than 64 deep"},
        // A bad value is quoted in part, however long it is.
        {R"({"templates": {"T": {"components": [{"type": "Probe", "hits": ")" + std::string(100000, 'x') + "\"}]}}}",
         "got \"" + std::string(59, 'x') + "..."},
    };
    for (const Case& c : cases) {
        std::string msg = LoadError(c.text);
        EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.mustMention), std::string::npos) << "got: " << msg;
    }
    // Checked on a case that fails inside a template; text that does not parse, or whose
    // "templates" is a list, has no template to name.
    EXPECT_NE(LoadError(cases[0].text).find("template \"T\""), std::string::npos);
}
