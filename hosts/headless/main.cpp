// vexorial-headless: the game driven by a script, reporting JSON Lines (see HeadlessDriver.h).
#include <iostream>

#include "hosts/common/ProcessMemory.h"
#include "hosts/headless/HeadlessDriver.h"
#include "hosts/headless/HeadlessOptions.h"

int main(int argc, char** argv) {
    vx::host::keepLargeBlocksMapped();
    vx::host::HeadlessOptions options;
    std::string error;
    // A bad command line exits with 2 and puts message and usage on stderr, keeping them out of
    // the JSON Lines.
    if (!vx::host::HeadlessOptions::parse(argc, argv, options, error)) {
        std::cerr << "vexorial-headless: " << error << "\n" << vx::host::HeadlessOptions::usage();
        return 2;
    }
    // With both help and version set, only the usage is printed.
    if (options.help) {
        std::cout << vx::host::HeadlessOptions::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "vexorial-headless " VX_VERSION "\n";
        return 0;
    }
    // The options are moved from here, so nothing below may read them.
    vx::host::HeadlessDriver driver(std::move(options));
    return driver.run();
}
