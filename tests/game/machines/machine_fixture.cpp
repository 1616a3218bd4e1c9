#include "game/machines/machine_fixture.h"

namespace weapons_test {

// The counted shot of the weapons tests, registered for this program too.
RB_COMPONENT(TestShot) {}

}  // namespace weapons_test
