/*
 * Gives each scene transition a fixed number that callers can pass as a plain int. The values run
 * from 0 to 33 without gaps and come from position alone, so the order of the lines is the data.
 * The numbers in the trailing comments are not checked by the compiler.
 */
#pragma once
// The catalogue of scene transitions TIVNavigation::presentView offers. Scenes pass the numbers,
// so the values must never be renumbered.
enum TIVTransition : int {
    // Add a new name after the last one. Put before TransitionPageTurn, for example, it would take
    // 14 and push that and every later transition up by one, so a scene passing 14 would get a
    // different effect.
    TransitionCrossFade,           // 0
    TransitionFade,                // 1
    TransitionFadeBL,              // 2
    TransitionFadeDown,            // 3
    TransitionFadeTR,              // 4
    TransitionFadeUp,              // 5
    TransitionFlipAngular,         // 6
    TransitionFlipX,               // 7
    TransitionFlipY,               // 8
    TransitionJumpZoom,            // 9
    TransitionMoveInB,             // 10
    TransitionMoveInL,             // 11
    TransitionMoveInR,             // 12
    TransitionMoveInT,             // 13
    TransitionPageTurn,            // 14
    TransitionProgress,            // 15
    TransitionProgressHorizontal,  // 16
    TransitionProgressInOut,       // 17
    TransitionProgressOutIn,       // 18
    TransitionProgressRadialCCW,   // 19
    TransitionProgressRadialCW,    // 20
    TransitionProgressVertical,    // 21
    TransitionRotoZoom,            // 22
    TransitionShrinkGrow,          // 23
    TransitionSlideInB,            // 24
    TransitionSlideInL,            // 25
    TransitionSlideInR,            // 26
    TransitionSlideInT,            // 27
    TransitionSplitCols,           // 28
    TransitionSplitRows,           // 29
    TransitionTurnOffTiles,        // 30
    TransitionZoomFlipAngular,     // 31
    TransitionZoomFlipX,           // 32
    TransitionZoomFlipY,           // 33
};
