// The item and armour tables name real magic items: each entry builds the component it must
// carry, for both sides.
#include <gtest/gtest.h>

#include "game/core/data_tables.h"
#include "game/weapons/magic/magic_fixture.h"
#include "game/weapons/magic/pumpkin.h"
#include "game/weapons/magic/teleport.h"
#include "game/weapons/magic/head_beam.h"
#include "game/weapons/magic/head_item_pickup.h"

namespace magic_test {
namespace {

using game::BlastItemType;

// Every object built here stays in the same world until the test ends, at one spot 40 units up. No
// frame runs between builds, so only what building itself sets up is checked.
TEST_F(MagicTest, EveryMagicEntryOfTheTablesBuildsItsItem) {
    const game::DataTables& t = game::DataTables::Current();
    // Takes the template's name from the table under the given field and instantiates that, so a
    // renamed template passes as long as its table entry follows.
    auto build = [&](const game::TemplateRecord& table, const std::string& field) -> engine::GameObject& {
        return world().Instantiate(table.Get(field), engine::Vec3{0, 40}, engine::Vec3{});
    };
    struct PickUp {
        const char* field;
        BlastItemType kind;
    };
    for (const char* side : {"_L", "_R"}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(build(t.dataItemTemplates.data, std::string("Teleport") + side).GetComponent<game::Teleport>());
        for (PickUp p : {PickUp{"laserVisor", BlastItemType::LaserVisor}, PickUp{"cameraBlast", BlastItemType::CameraBlast},
                         PickUp{"speakerBlast", BlastItemType::SpeakerBlast}, PickUp{"tvBlast", BlastItemType::TVBlast},
                         PickUp{"teslaBlast", BlastItemType::TeslaHelmet}, PickUp{"pumpkin", BlastItemType::pumpkin}}) {
            auto* m = build(t.dataItemTemplates.data, p.field + std::string(side)).GetComponent<game::HeadItemPickup>();
            // The assertion leaves the test on a missing component because the next line reads
            // through the pointer.
            ASSERT_TRUE(m) << p.field;
            EXPECT_EQ(m->item, p.kind) << p.field;
        }
        for (const char* beam : {"LaserVisor_Head", "Camera_Head", "Speaker_Head", "TV_Head"}) {
            auto* a = build(t.dataArmor.data, beam + std::string(side)).GetComponent<game::HeadBeam>();
            ASSERT_TRUE(a) << beam;
            // The side is part of the built component: with "_L" isLeft must be true, with "_R"
            // false.
            EXPECT_EQ(a->isLeft, std::string(side) == "_L") << beam;
        }
        // Both heads carry the same Pumpkin component, so one check serves the tesla and the
        // pumpkin.
        for (const char* shooter : {"tesla_Head", "Pumpkin_Head"})
            EXPECT_TRUE(build(t.dataArmor.data, shooter + std::string(side)).GetComponent<game::Pumpkin>()) << shooter;
    }
}

}  // namespace
}  // namespace magic_test
