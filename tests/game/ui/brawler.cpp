// The test brawler's registration, so templates of the screen tests can carry it.
#include "screen_fixture.h"

namespace testing_support {
RB_COMPONENT(TestBrawler) {
    f.Field("left", &TestBrawler::left);
    f.Field("life", &TestBrawler::life);
}
}  // namespace testing_support
