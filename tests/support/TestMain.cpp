// The main of every test program: GoogleTest, with the engine's native backends installed first,
// as a native host installs them at start-up.
#include <gtest/gtest.h>

#include "native/backends/NativeBackends.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    installNativeBackends();
    return RUN_ALL_TESTS();
}
