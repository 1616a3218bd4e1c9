/*
 * Registers the counted shot component that the test templates name by type.
 */
#include "game/weapons/firearm_fixture.h"

namespace weapons_test {

RB_COMPONENT(TestShot) {}

}  // namespace weapons_test
