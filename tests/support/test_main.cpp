#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read the log through their own sinks; keep the rest quiet.
    engine::SetMinLogLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
