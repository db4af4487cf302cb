#pragma once
// The salon's tool numbers. The values are fixed (15 is not used): the strip, the touch handlers
// and the tests all speak of a tool by its number.
enum SalonTool : int {
    ToolNone = 0,
    ToolShampooShower = 1,
    ToolConditionerShower = 2,
    ToolMaskShower = 3,
    ToolCreamShower = 4,
    ToolMaskBrush = 5,
    ToolLeftSlice = 6,
    ToolRightSlice = 7,
    ToolHoneyBrush = 8,
    ToolShampoo = 9,
    ToolConditioner = 10,
    ToolCreamBrush = 11,
    ToolSteamer = 12,
    ToolPimpleRemover = 13,
    ToolDotRemover = 14,
    ToolDryer = 16,
    ToolTowel = 17,
    ToolEyebrowRemover = 18,
    ToolShadeStick = 19,
    ToolHoneyShower = 20,
    ToolMaskBowl = 21,
    ToolCreamBowl = 22,
};

// One past the highest tool number: the size of a table indexed by tool.
constexpr int kSalonToolCount = 23;
