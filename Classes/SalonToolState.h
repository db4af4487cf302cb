#pragma once
// What the salon's tools keep between touches, with its start values: the hold (the strip's page,
// which tool is held, its looping sound, the brush stroke), the treatment steps done, and one
// group per tool, or per product and the shower that rinses it, holding the gates, levels and
// counters only that group's rows of the tool table use (makeovertheam_tools.cpp, in the same
// order). The names are the salon's rules' own.
//
// Gates of the product treatments: 0 idle, 1 product on (the rinse may complete the step), 2 done
// or abandoned (leaving the page). The steamer's: 1 open, 2 done; the other face tools': 1 open,
// 0 done.
#include "SalonTool.h"
#include "engine/base/Geometry.h"

// Page 1: the shampoo puts foam on the spots, its shower rinses them.
struct ShampooState {
    int shampooGate = 0;
    bool foamTouched = false;  // a shampoo move since the shower last read the foam
    int foamLevels[10] = {};   // the shower's count per spot
};

// Page 2: the conditioner builds up on the hair, its shower rinses it.
struct ConditionerState {
    int conditionerGate = 0;
    int conditionerLevel = 0;            // build-up
    int conditionerGrowing = 1;          // 1 while it may still build up
    bool conditionerLevelUnread = true;  // the build-up is read from the layer once
    int conditionerUnplaced = 1;         // 1: the next move puts the foam on the hair first
    int conditionerRinse = 0;
};

// Pages 4, 5 and 7: a brush paints its product (the mask layer shows through the cover), the
// page's shower rinses it. The bowls have no state.
struct MaskState {
    int maskGate = 0;
    int maskRinse = 0;
};

struct CreamState {
    int creamGate = 0;
    int creamRinse = 0;
};

struct HoneyState {
    int honeyGate = 0;
    int honeyRinse = 0;
};

// Page 6.
struct SteamerState {
    int steamGate = 1;
    int spotLevel = 0;  // the spots' opacity, counted down
};

struct PimpleRemoverState {
    int pimpleGate = 1;
};

struct DotRemoverState {
    int dotGate = 1;
};

// Page 7: the cucumber slices, and the timer the honey rinse starts that takes them off the eyes.
struct SliceState {
    int sliceSettled = 0;  // 1 once the carried slice lies on an eye
    bool leftSliceUsed = false;
    bool rightSliceUsed = false;
    int cucumberTimerIdle = 0;  // 0: the next honey-rinse move may start the timer
};

// Page 8: both tools turn while held.
struct EyebrowRemoverState {
    int browGate = 1;
    int browToolTurned = 0;  // 1 once turned in this hold
    float browTurnEnd = 0;   // where its last turn ends
};

struct ShadeStickState {
    int leftShadeGate = 1;
    int rightShadeGate = 1;
    int leftShadeLevel = 0;  // read from the shades at the first move of each hold
    int rightShadeLevel = 0;
    int leftShadeFading = 1;  // 1 while it may still fade
    int rightShadeFading = 1;
    int shadeToolTurned = 0;
    float shadeTurnEnd = 0;
};

struct SalonToolState {
    // --- The strip and the hold
    int currentPage = 1;  // 1-8
    int activeTool = ToolNone;
    int toolHeld = 0;        // 1 from a pick-up until a touch ends
    int loopSoundArmed = 1;  // 1: the next move may start the tool's looping sound; 2: started
    // Set by every move that puts a product on (the conditioner, the three brushes); the next
    // rinse move restarts its count from it and clears it.
    bool productTouched = false;
    // The brush stroke: from where the last stamp went (or the finger landed) to the finger.
    vx::Vec2 strokeFrom;
    vx::Vec2 strokeTo;

    // --- The treatment steps done: 1-11 count for completion, which clears them all.
    bool stepDone[15] = {};

    // --- Each tool's own, in the table's order
    ShampooState shampoo;
    ConditionerState conditioner;
    MaskState mask;
    CreamState cream;
    SteamerState steamer;
    PimpleRemoverState pimpleRemover;
    DotRemoverState dotRemover;
    HoneyState honey;
    SliceState slices;
    EyebrowRemoverState eyebrowRemover;
    ShadeStickState shadeStick;
};
