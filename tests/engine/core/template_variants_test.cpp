// Template variants and parameter sets: what they expand to, what they build, and the load
// errors for overrides that name something the base lacks.
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"

namespace engine_test {

// Loads parameter sets, templates that use them and variants of other templates, then checks the
// expanded JSON as well as the objects built from it. A template with "parameters" becomes one
// template per member of its set, with each "${...}" replaced by that member's value. A variant
// starts from its expanded base and applies its "set", "add" and "remove" entries, which find
// their targets by path. Loads add up within a library, so a file can build on sets and bases from
// files loaded before it. Overrides that do not fit their base fail during the load, which is why
// the error tests never build an object.
struct Marker : engine::Component {
    int power = 0;
    bool isLeft = false;
    std::string colour;
    nlohmann::json look;
};

}  // namespace engine_test

// Lets a component hold a JSON subtree as it stands, with no check of its shape. The
// specialisation comes ahead of the registration below, since it must be declared before a use
// that would instantiate it.
template <>
struct engine::FieldCodec<nlohmann::json> {
    static void Read(const nlohmann::json& j, nlohmann::json& v, FieldContext&) { v = j; }
};

namespace engine_test {
RB_COMPONENT(Marker) {
    f.Field("power", &Marker::power).Field("isLeft", &Marker::isLeft).Field("colour", &Marker::colour).Field("look", &Marker::look);
}
}  // namespace engine_test

using engine::TemplateError;
using engine::World;
using engine_test::Marker;
using nlohmann::json;

namespace {

// The key of a member is itself the value of "${side}", so "Knife_${side}" becomes Knife_L and
// Knife_R. The inner entries are the other values a template can name, each with its own JSON
// type.
const char* kSides = R"({
  "parameterSets": {"side": {
    "L": {"isLeft": true, "team": "#3b6fd6", "enemy": "R", "reach": 2},
    "R": {"isLeft": false, "team": "#d64545", "enemy": "L", "reach": 3}}},
  "templates": {}
})";

// In the paths, "." is the root, "Arm/Hand" walks down child names, ":Marker" is a component on
// the root and "Arm:Marker[0]" picks one of several by an index from 0. "names" renames an
// expanded template, and "per" holds overrides for a single member of the set.
const char* kItems = R"({
  "templates": {
    "Knife_${side}": {
      "parameters": "side",
      "tag": "Stab${side}",
      "components": [{"type": "Marker", "power": "${reach}", "isLeft": "${isLeft}", "colour": "team ${team} vs ${enemy}",
                      "look": {"palette": {"team": "${team}", "metal": "#888888"}}}],
      "children": [{"name": "Tip", "position": [1, 0]}],
      "names": {"Knife_R": "KnifeRight"},
      "per": {"R": {"set": {"Tip": {"position": [-1, 0]}}}}
    },
    "Base": {
      "tag": "Untagged",
      "components": [{"type": "Marker", "power": 1, "look": {"palette": {"skin": "#ffffff"}}}],
      "children": [
        {"name": "Arm", "components": [{"type": "Marker", "power": 2}, {"type": "Marker", "power": 3}],
         "children": [{"name": "Hand"}]},
        {"name": "Hat", "active": false}
      ]
    },
    "Heavy": {
      "base": "Base",
      "set": {".": {"tag": "Player"}, ":Marker": {"power": 10, "look.palette.skin": "#000000"},
              "Arm:Marker": {"power": 30, "enabled": false}, "Arm/Hand": {"position": [0, -1]}},
      "add": {"Arm": {"children": [{"name": "Claw"}]}, ".": {"components": [{"type": "Marker", "power": 5}]}},
      "remove": ["Hat", "Arm:Marker[0]"]
    },
    "Heavier": {"base": "Heavy", "set": {":Marker": {"power": 20}}}
  }
})";

struct Loaded {
    World world;
    Loaded() {
        world.layers().DeclareTag("StabL");
        world.layers().DeclareTag("StabR");
        world.layers().DeclareTag("Player");
        // The sets go in first: Knife_${side} names "side", and a template that names an unknown
        // set fails to load.
        world.templates().LoadText(kSides, "sides.json", world.layers());
        world.templates().LoadText(kItems, "items.json", world.layers());
    }
    // Pass only names that are loaded, since the result is dereferenced without a check.
    const json& Data(const std::string& name) { return *world.templates().Expanded(name); }
};

TEST(TemplateSides, OneTemplateMakesBothSidesWithTheirValues) {
    Loaded l;
    EXPECT_TRUE(l.world.templates().Has("Knife_L"));
    EXPECT_TRUE(l.world.templates().Has("KnifeRight"));
    // A rename replaces the expanded name; the old one does not stay behind as an alias.
    EXPECT_FALSE(l.world.templates().Has("Knife_R"));

    const json& left = l.Data("Knife_L");
    EXPECT_EQ(left["name"], "Knife_L");
    EXPECT_EQ(left["tag"], "StabL");
    EXPECT_EQ(left["components"][0]["power"], 2);      // a whole "${...}" keeps the value's type
    EXPECT_EQ(left["components"][0]["isLeft"], true);
    // Inside longer text the values are pasted in as text, so "team ${team} vs ${enemy}" reads
    // "team #3b6fd6 vs R".
    EXPECT_EQ(left["components"][0]["colour"], "team #3b6fd6 vs R");
    EXPECT_EQ(left["components"][0]["look"]["palette"]["team"], "#3b6fd6");
    // "per" has no entry for L, so the position written in the shared template stands.
    EXPECT_EQ(left["children"][0]["position"], json::array({1, 0}));

    const json& right = l.Data("KnifeRight");
    EXPECT_EQ(right["name"], "KnifeRight");
    EXPECT_EQ(right["tag"], "StabR");
    EXPECT_EQ(right["components"][0]["isLeft"], false);
    EXPECT_EQ(right["children"][0]["position"], json::array({-1, 0}));  // its own override only
}

TEST(TemplateSides, BuiltCopiesCarryTheirSide) {
    Loaded l;
    auto& left = l.world.Instantiate("Knife_L", engine::Vec3{});
    auto& right = l.world.Instantiate("KnifeRight", engine::Vec3{});
    EXPECT_EQ(left.tag(), "StabL");
    EXPECT_TRUE(left.GetComponent<Marker>()->isLeft);
    EXPECT_FALSE(right.GetComponent<Marker>()->isLeft);
    // The reach of side R arrives as a number. Pasted in as text it would not fit an int field.
    EXPECT_EQ(right.GetComponent<Marker>()->power, 3);
    EXPECT_FLOAT_EQ(right.transform().Find("Tip")->localPosition().x, -1);
}

TEST(TemplateVariants, OverridesChangeOnlyWhatTheyName) {
    Loaded l;
    const json& v = l.Data("Heavy");
    EXPECT_EQ(v["name"], "Heavy");
    EXPECT_EQ(v["tag"], "Player");
    // One component comes from Base, with its power changed from 1 to 10. The added one follows it
    // and keeps its 5, so the override on ":Marker" did not touch it.
    ASSERT_EQ(v["components"].size(), 2u);
    EXPECT_EQ(v["components"][0]["power"], 10);
    // The dotted key look.palette.skin steps into the nested JSON and replaces that one value.
    EXPECT_EQ(v["components"][0]["look"]["palette"]["skin"], "#000000");
    EXPECT_EQ(v["components"][1]["power"], 5);
    ASSERT_EQ(v["children"].size(), 1u);  // the hat is gone
    const json& arm = v["children"][0];
    ASSERT_EQ(arm["components"].size(), 1u);
    // Arm began with two Markers, of power 2 and 3. Removing index 0 takes away the 2, and the 30
    // from "set" is found on the one that stays.
    EXPECT_EQ(arm["components"][0]["power"], 30);
    // The text of Base has neither "enabled" here nor a position for Hand. A plain key may be new
    // to the base as long as the component or object knows it, whereas a dotted path must already
    // exist there.
    EXPECT_EQ(arm["components"][0]["enabled"], false);
    EXPECT_EQ(arm["children"][0]["position"], json::array({0, -1}));
    // Added children come after the inherited ones: Hand is 0, Claw is 1.
    EXPECT_EQ(arm["children"][1]["name"], "Claw");

    // The base itself is untouched, and a variant of a variant starts from the variant.
    EXPECT_EQ(l.Data("Base")["components"][0]["power"], 1);
    EXPECT_EQ(l.Data("Base")["children"].size(), 2u);
    // The 20 replaces the 10 set by Heavy, while the tag is inherited from Heavy; Base has
    // "Untagged".
    EXPECT_EQ(l.Data("Heavier")["components"][0]["power"], 20);
    EXPECT_EQ(l.Data("Heavier")["tag"], "Player");
}

TEST(TemplateVariants, ABaseFromAnEarlierFileServes) {
    Loaded l;
    l.world.templates().LoadText(R"({"templates": {"Light": {"base": "Base", "set": {":Marker": {"power": 0}}}}})",
                                 "later.json", l.world.layers());
    // The variant goes by its own name, takes power 0 in place of the base's 1, and brings along
    // children it never mentions.
    auto& o = l.world.Instantiate("Light", engine::Vec3{});
    EXPECT_EQ(o.name(), "Light");
    EXPECT_EQ(o.GetComponent<Marker>()->power, 0);
    EXPECT_NE(o.transform().Find("Arm/Hand"), nullptr);
}

// A copy shares what was loaded before it, so it is cheap; what either loads later is its own.
TEST(TemplateVariants, ACopySharesEarlierLoadsAndKeepsItsLaterOnesToItself) {
    Loaded l;
    engine::TemplateLibrary copy = l.world.templates();
    // The two libraries return the same pointer, not just equal contents: copying a library does
    // not duplicate its templates.
    EXPECT_EQ(copy.Find("Heavy"), l.world.templates().Find("Heavy"));
    EXPECT_EQ(copy.Expanded("Heavier"), l.world.templates().Expanded("Heavier"));

    copy.LoadText(R"({"templates": {"Light": {"base": "Heavy", "set": {":Marker": {"power": 0}}}}})", "copy.json",
                  l.world.layers());
    EXPECT_FALSE(l.world.templates().Has("Light"));
    // The same name as in the copy, but with another base and power. Within one library a second
    // "Light" would be refused as defined twice.
    l.world.templates().LoadText(R"({"templates": {"Light": {"base": "Base", "set": {":Marker": {"power": 7}}}}})",
                                 "original.json", l.world.layers());
    EXPECT_EQ(l.world.Instantiate("Light", engine::Vec3{}).GetComponent<Marker>()->power, 7);
    EXPECT_EQ(l.Data("Heavy")["components"][0]["power"], 10) << "the shared base is untouched";

    World other;
    // Tags and layer names are kept in the world's layers and not in the library, so they are
    // handed over separately.
    other.layers() = l.world.layers();
    other.templates() = copy;
    auto& light = other.Instantiate("Light", engine::Vec3{});
    EXPECT_EQ(light.GetComponent<Marker>()->power, 0);
    // Heavy sets the tag "Player" and Base does not, so the tag tells which of the two definitions
    // of Light was built.
    EXPECT_EQ(light.tag(), "Player") << "built from the copy's own variant of the shared Heavy";
    // A template remembers the file it was loaded from, and that record goes with the definition.
    EXPECT_EQ(copy.Get("Light").file(), "copy.json");
}

// `what` labels the case in failure output, `templates` is the inside of a "templates" object
// without its braces, and `message` need only occur somewhere in the error.
struct BadCase {
    const char* what;
    const char* templates;
    const char* message;
};

// Some cases need a second look. "T" with parameters but no "${side}" in its name expands to T for
// L and again for R, so the second collides. "T_Q" is not a name because the set yields only T_L
// and T_R. V and W name each other as base, which would never end. The index of twenty nines
// exceeds what 64 bits can hold and must be refused, not wrapped round to a small number. Two
// children called A leave the path "A" without a single target.
const BadCase kBad[] = {
    {"unknown parameter", R"("T_${side}": {"parameters": "side", "tag": "${nope}"})", "unknown parameter \"nope\""},
    {"parameter without a set", R"("T": {"tag": "${side}"})", "names no parameter set"},
    {"unknown set", R"("T": {"parameters": "colour"})", "no parameter set named \"colour\""},
    {"per for no member", R"("T_${side}": {"parameters": "side", "per": {"X": {}}})", "\"X\" is no member"},
    {"rename of nothing", R"("T_${side}": {"parameters": "side", "names": {"T_Q": "U"}})", "\"T_Q\" is not a name"},
    {"two sides one name", R"("T": {"parameters": "side"})", "template \"T\": defined twice"},
    {"missing base", R"("V": {"base": "Nope"})", "no template named \"Nope\""},
    {"own base", R"("V": {"base": "W"}, "W": {"base": "V"})", "is its own base"},
    {"node keys on a variant", R"("V": {"base": "Base", "tag": "Player"})", "not \"tag\""},
    {"unknown override kind", R"("V": {"base": "Base", "change": {}})", "not \"change\""},
    {"missing object", R"("V": {"base": "Base", "set": {"Leg": {"active": false}}})", "no object \"Leg\" in the base"},
    {"missing component", R"("V": {"base": "Base", "set": {"Hat:Marker": {"power": 1}}})", "no component \"Marker\" on \"Hat\""},
    {"component index past the end", R"("V": {"base": "Base", "remove": ["Arm:Marker[2]"]})", "no component \"Marker[2]\""},
    {"component index too long", R"("V": {"base": "Base", "remove": ["Arm:Marker[99999999999999999999]"]})",
     "bad component index"},
    {"unknown field", R"("V": {"base": "Base", "set": {":Marker": {"speed": 1}}})", "has no field \"speed\""},
    {"dotted into nothing", R"("V": {"base": "Base", "set": {":Marker": {"look.palette.hair": "#000"}}})",
     "the base has no \"look.palette.hair\""},
    {"component key on an object", R"("V": {"base": "Base", "set": {"Arm": {"power": 1}}})", "\"power\" is not a key of an object"},
    {"root removed", R"("V": {"base": "Base", "remove": ["."]})", "the root cannot be removed"},
    {"child added twice", R"("V": {"base": "Base", "add": {".": {"children": [{"name": "Hat"}]}}})",
     "already has a child \"Hat\""},
    {"inside an included template", R"("Holder": {"children": [{"template": "Base", "name": "Inner"}]},
       "V": {"base": "Holder", "set": {"Inner/Arm": {"active": false}}})", "\"Inner\" is an included template"},
    {"ambiguous path", R"("Twins": {"children": [{"name": "A"}, {"name": "A"}]}, "V": {"base": "Twins", "remove": ["A"]})",
     "names 2 objects"},
};

TEST(TemplateVariants, BadOverridesFailAtLoadNamingFileTemplateAndPath) {
    for (const BadCase& c : kBad) {
        // A new world for each case: a set may be declared only once and a template name must be
        // unique, so a shared library would fail for the wrong reason.
        World world;
        world.layers().DeclareTag("Player");
        world.templates().LoadText(kSides, "sides.json", world.layers());
        // Smaller than the Base above, and some cases lean on its gaps: Hat has no component, the
        // palette is empty, and Arm has two Markers, which puts index 2 just past the end.
        world.templates().LoadText(R"({"templates": {"Base": {"components": [{"type": "Marker", "look": {"palette": {}}}],
            "children": [{"name": "Arm", "components": [{"type": "Marker"}, {"type": "Marker"}]}, {"name": "Hat"}]}}})",
                                   "base.json", world.layers());
        std::string text = std::string(R"({"templates": {)") + c.templates + "}}";
        try {
            world.templates().LoadText(text, "bad.json", world.layers());
            // Loading without an error is the failure here; the label says which case it was.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const TemplateError& e) {
            std::string msg = e.what();
            // The start of the message is checked apart from the rest, so each case has to name
            // both the file and a template.
            EXPECT_NE(msg.find("bad.json: template \""), std::string::npos) << c.what << ": " << msg;
            EXPECT_NE(msg.find(c.message), std::string::npos) << c.what << ": " << msg;
        }
    }
}

TEST(TemplateVariants, ASetIsDeclaredOnce) {
    World world;
    world.templates().LoadText(kSides, "sides.json", world.layers());
    // The same sets under another file name are still refused: a set is known by its name,
    // whichever file it came from.
    EXPECT_THROW(world.templates().LoadText(kSides, "again.json", world.layers()), TemplateError);
}

}  // namespace

TEST(TemplateVariants, AValueOfTheWrongTypeIsNamedByItsFileAndPath) {
    World world;
    world.templates().LoadText(R"({"templates": {"Base": {"children": [{"name": "Arm"}]}}})", "base.json", world.layers());
    try {
        // The 5 stands where "add" expects an object with children or components.
        world.templates().LoadText(R"({"templates": {"V": {"base": "Base", "add": {"Arm": 5}}}})", "bad.json",
                                   world.layers());
        FAIL() << "loaded";
    } catch (const TemplateError& e) {
        // Compared in full. The words after the path are the JSON library's own, without its
        // bracketed exception id, so a change in that library's wording would break this line.
        EXPECT_EQ(std::string(e.what()), "bad.json: add.Arm: cannot use key() for non-object iterators");
    }
}
