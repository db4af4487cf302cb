// vexorial: the game in a desktop window (see DesktopHost.h).
#include <iostream>

#include "hosts/common/ProcessMemory.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopOptions.h"

int main(int argc, char** argv) {
    vx::host::keepLargeBlocksMapped();
    vx::host::DesktopOptions options;
    std::string error;
    // Checked before help and version, so a bad argument beside --help still ends with status 2
    // and the usage on standard error.
    if (!vx::host::DesktopOptions::parse(argc, argv, options, error)) {
        std::cerr << "vexorial: " << error << "\n" << vx::host::DesktopOptions::usage();
        return 2;
    }
    // Help wins when --version is given as well; neither creates a host.
    if (options.help) {
        std::cout << vx::host::DesktopOptions::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "vexorial " VX_VERSION "\n";
        return 0;
    }
    // The options are moved from here, so read nothing from them afterwards.
    vx::host::DesktopHost host(std::move(options));
    return host.run();
}
