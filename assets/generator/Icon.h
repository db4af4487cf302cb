// The application icon (menus, launchers, the window list), apart from the game's pack.
#pragma once

#include <string>
#include <vector>

namespace gen {

// Square sizes in pixels, as the hicolor icon theme lays them out.
const std::vector<int>& iconSizes();
// Writes DIR/NxN/apps/vexorial.png for every size; false (with a line on stderr) on failure.
bool writeIcons(const std::string& dir);

}  // namespace gen
