// The main of every test program: GoogleTest, in an engine context with the native backends, as a
// native host makes at start-up; torn down after the last test.
#include <gtest/gtest.h>

#include "native/backends/NativeBackends.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    vx::EngineContext engine(nativeBackends());
    return RUN_ALL_TESTS();
}
