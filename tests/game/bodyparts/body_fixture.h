/*
 * Gives each test a world of its own, with effect templates and an atlas made in the constructor,
 * and assembles fighters in it on demand. Build works in passes: the part objects with their
 * physics, the leg painters, the BodyPart components, then the links between parts, since the
 * later passes point at what the earlier ones made. The root stays inactive until the last link is
 * set. The test gets plain pointers back in a TestFighter and moves game time on through Frames.
 */
#pragma once
// A world with one or more small fighters built part by part: a root with the fighter, twelve
// body parts each with a body (no gravity, so nothing moves unless a test pushes it), a hinge
// to the torso, a sprite over one shared atlas and a body part of the chosen skin.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/pixel_color.h"
#include "game/bodyparts/wound_kind.h"
#include "game/fighter/character_controller.h"

namespace bodyparts_test {

using game::BodyPart;
using game::BodyPartType;
using game::CharacterController;
using game::Skin;

inline const engine::Color kSkinColour = engine::Color::FromBytes(200, 180, 160);

// Owns nothing: the objects belong to the world, and the pointers must not be followed once the
// fighter has been destroyed. The parts are indexed by the number of their BodyPartType.
struct TestFighter {
    engine::GameObject* root = nullptr;
    CharacterController* fighter = nullptr;
    std::array<BodyPart*, 12> parts{};
    std::array<game::PixelColor*, 2> legPainters{};  // left, right
    BodyPart& part(BodyPartType t) const { return *parts[static_cast<int>(t)]; }
};

class BodyTest : public ::testing::Test {
protected:
    BodyTest() {
        engine::PhysicsSystem2D::Of(world).SetGravity({0, 0});
        world.templates().LoadText(
            R"({"templates": {"TestBleed": {"name": "Bleed"}, "TestHit": {"name": "Hit"},
                              "TestSplinterS": {"name": "SplinterS"}, "TestSplinterB": {"name": "SplinterB"}}})",
            "body_fixture.json", world.layers());
        atlas = std::make_shared<engine::Texture>(64, 64, kSkinColour, "atlas");
    }

    // Pairs a name with the template found under it. The names Build asks for are those in the
    // constructor's JSON, so a new effect has to be added there too.
    engine::TemplateRef Effect(const std::string& name) {
        return engine::TemplateRef{name, world.templates().Find(name)};
    }

    // Every part starts with partHealth. Nothing here sets totalHealth, yet each part ends up with
    // the sum over all twelve: 250 a part gives 3000.
    TestFighter Build(Skin skin, bool left = true, float partHealth = 1000, engine::Vec2 at = {0, 0}) {
        TestFighter f;
        f.root = &world.CreateObject(left ? "FighterL" : "FighterR");
        f.root->transform().SetPosition(at);
        f.root->SetTag(CharacterController::FighterTag(left));
        f.root->SetActive(false);  // everything wakes together once the whole fighter exists
        f.fighter = f.root->AddComponent<CharacterController>();
        f.fighter->isPlayer_Left = left;
        f.fighter->isAndroid = skin == Skin::Android;
        f.fighter->isBamboo = skin == Skin::Bamboo;
        f.fighter->isRagdoll = skin == Skin::Ragdoll;
        f.fighter->isBone = skin == Skin::Bone;

        std::array<engine::GameObject*, 12> objs{};
        for (int i = 0; i < 12; ++i) {
            auto type = static_cast<BodyPartType>(i);
            engine::GameObject& o = world.CreateObject(std::string(engine::EnumNames<BodyPartType>::values[i].first),
                                                       &f.root->transform());
            o.transform().SetLocalPosition({0, 3.0f - 0.4f * i, 0});
            // The right fighter is mirrored by a negative x scale, not by other sprites.
            o.transform().SetLocalScale({left ? 10.0f : -10.0f, 10, 10});
            auto* rb = o.AddComponent<engine::Rigidbody2D>();
            rb->gravityScale = 0;
            // Part 0, the head, gets no hinge, so a test can look for a joint on the other eleven
            // only.
            if (i > 0) o.AddComponent<engine::HingeJoint2D>();
            o.AddComponent<engine::SpriteRenderer>()->SetSprite(
                engine::Sprite::Create(atlas, engine::PixelRect{0, 0, 64, 64}, {0.5f, 0.5f}));
            objs[i] = &o;
            f.fighter->body.emplace_back(&o);
            SetPartRef(*f.fighter, type, rb);
        }
        // Leg sprites with their painters hang below the lower legs.
        for (int side = 0; side < 2; ++side) {
            auto* lowerLeg = objs[static_cast<int>(side == 0 ? BodyPartType::LowerLegLeft : BodyPartType::LowerLegRight)];
            engine::GameObject& leg = world.CreateObject(side == 0 ? "LegLeft" : "LegRight", &lowerLeg->transform());
            leg.AddComponent<engine::SpriteRenderer>()->SetSprite(
                engine::Sprite::Create(atlas, engine::PixelRect{0, 0, 64, 64}, {0.5f, 0.5f}));
            auto* painter = leg.AddComponent<game::PixelColor>();
            Shade(*painter);
            f.legPainters[side] = painter;
        }

        for (int i = 0; i < 12; ++i) {
            BodyPart* b = objs[i]->AddComponent<BodyPart>();
            b->body = static_cast<BodyPartType>(i);
            b->force = 10;
            b->player.reset(f.fighter);
            b->health = partHealth;
            b->isAndroidPart = skin == Skin::Android;
            b->isBambooPart = skin == Skin::Bamboo;
            b->isRagdollPart = skin == Skin::Ragdoll;
            b->isBonePart = skin == Skin::Bone;
            b->Effect_Bleed = Effect("TestBleed");
            b->effectRagdoll = Effect("TestHit");
            b->effect_S_L = Effect("TestSplinterS");
            b->effect_S_R = Effect("TestSplinterB");
            Shade(*b);
            f.parts[i] = b;
        }
        for (BodyPart* b : f.parts) {
            // The list each part gets includes the part itself.
            for (BodyPart* p : f.parts) b->bodyParts.emplace_back(p);
            // The indexes are BodyPartType numbers, left before right: 4 and 5 upper arms, 6 and 7
            // lower arms, 8 and 9 upper legs, 10 and 11 lower legs. Reordering the enum would link
            // the wrong limbs without an error.
            b->part_UpHand_L.reset(f.parts[4]);
            b->part_UpHand_R.reset(f.parts[5]);
            b->part_LowHand_L.reset(f.parts[6]);
            b->part_LowHand_R.reset(f.parts[7]);
            b->part_UpLeg_L.reset(f.parts[8]);
            b->part_UpLeg_R.reset(f.parts[9]);
            b->part_LowLeg_L.reset(f.parts[10]);
            b->part_LowLeg_R.reset(f.parts[11]);
            b->pixel_L.reset(f.legPainters[0]);
            b->pixel_R.reset(f.legPainters[1]);
        }
        // Has to stay last, so that no part wakes with its health, skin flags or links still
        // unset.
        f.root->SetActive(true);
        return f;
    }

    template <class T>
    static void Shade(T& c) {
        c.bloodDark = kBloodDark;
        c.bloodMid = kBloodMid;
        c.bloodLight = kBloodLight;
    }

    // The table turns a part's number into the controller's field for it, so its rows must keep
    // the order of BodyPartType. For example, 7 picks LowerHandRight.
    static void SetPartRef(CharacterController& c, BodyPartType t, engine::Rigidbody2D* rb) {
        engine::Ref<engine::Rigidbody2D>* refs[12] = {&c.Head,          &c.Chest,          &c.Belly,
                                                      &c.Hip,         &c.UpHandLeft,     &c.UpHandRight,
                                                      &c.LowerHandLeft, &c.LowerHandRight, &c.UpLegLeft,
                                                      &c.UpLegRight,    &c.LowerLegLeft,   &c.LowerLegRight};
        refs[static_cast<int>(t)]->reset(rb);
    }

    // Runs n separate frames, not one long one, so timers and routines get a turn in each. At the
    // default length 120 frames are 2 s.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    static inline const engine::Color kBloodDark = engine::Color::FromBytes(180, 0, 0);
    static inline const engine::Color kBloodMid = engine::Color::FromBytes(120, 0, 0);
    static inline const engine::Color kBloodLight = engine::Color::FromBytes(60, 0, 0);

    // GoogleTest makes a new fixture object for each test, so no fighter, effect or running
    // routine in this world carries over to the next.
    engine::World world;
    engine::TexturePtr atlas;
};

}  // namespace bodyparts_test
