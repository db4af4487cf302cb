/*
 * Turns a number or a class name into a transition scene. The name list and the switch are
 * parallel tables: a name's position in the list is its case label, from 0 for TransitionCrossFade
 * to 33 for TransitionZoomFlipY. The lookup by name only finds the position and hands it to the
 * lookup by number, which alone deals with the concrete classes. The compiler does not compare the
 * two tables, so an edit to one needs the matching edit in the other.
 */
#include "engine/transitions/TransitionCatalog.h"

#include "engine/transitions/TransitionCrossFade.h"
#include "engine/transitions/TransitionFade.h"
#include "engine/transitions/TransitionFadeBL.h"
#include "engine/transitions/TransitionFadeDown.h"
#include "engine/transitions/TransitionFadeTR.h"
#include "engine/transitions/TransitionFadeUp.h"
#include "engine/transitions/TransitionFlipAngular.h"
#include "engine/transitions/TransitionFlipX.h"
#include "engine/transitions/TransitionFlipY.h"
#include "engine/transitions/TransitionJumpZoom.h"
#include "engine/transitions/TransitionMoveInB.h"
#include "engine/transitions/TransitionMoveInL.h"
#include "engine/transitions/TransitionMoveInR.h"
#include "engine/transitions/TransitionMoveInT.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionProgress.h"
#include "engine/transitions/TransitionProgressHorizontal.h"
#include "engine/transitions/TransitionProgressInOut.h"
#include "engine/transitions/TransitionProgressOutIn.h"
#include "engine/transitions/TransitionProgressRadialCCW.h"
#include "engine/transitions/TransitionProgressRadialCW.h"
#include "engine/transitions/TransitionProgressVertical.h"
#include "engine/transitions/TransitionRotoZoom.h"
#include "engine/transitions/TransitionShrinkGrow.h"
#include "engine/transitions/TransitionSlideInB.h"
#include "engine/transitions/TransitionSlideInL.h"
#include "engine/transitions/TransitionSlideInR.h"
#include "engine/transitions/TransitionSlideInT.h"
#include "engine/transitions/TransitionSplitCols.h"
#include "engine/transitions/TransitionSplitRows.h"
#include "engine/transitions/TransitionTurnOffTiles.h"
#include "engine/transitions/TransitionZoomFlipAngular.h"
#include "engine/transitions/TransitionZoomFlipX.h"
#include "engine/transitions/TransitionZoomFlipY.h"

namespace vx {

// Returns a reference to the one shared list, so calls after the first copy nothing. Counting from
// 0 to size() - 1 and passing each number to create goes through the whole catalogue.
const std::vector<std::string>& TransitionCatalog::names() {
    // Filled once, on the first call. The names happen to stand in alphabetical order, but their
    // position is what counts, so a new name goes at the end: put in before TransitionFade, it
    // would move that class from 1 to 2 and shift each later one too.
    static const std::vector<std::string> n = {"TransitionCrossFade",
                                               "TransitionFade",
                                               "TransitionFadeBL",
                                               "TransitionFadeDown",
                                               "TransitionFadeTR",
                                               "TransitionFadeUp",
                                               "TransitionFlipAngular",
                                               "TransitionFlipX",
                                               "TransitionFlipY",
                                               "TransitionJumpZoom",
                                               "TransitionMoveInB",
                                               "TransitionMoveInL",
                                               "TransitionMoveInR",
                                               "TransitionMoveInT",
                                               "TransitionPageTurn",
                                               "TransitionProgress",
                                               "TransitionProgressHorizontal",
                                               "TransitionProgressInOut",
                                               "TransitionProgressOutIn",
                                               "TransitionProgressRadialCCW",
                                               "TransitionProgressRadialCW",
                                               "TransitionProgressVertical",
                                               "TransitionRotoZoom",
                                               "TransitionShrinkGrow",
                                               "TransitionSlideInB",
                                               "TransitionSlideInL",
                                               "TransitionSlideInR",
                                               "TransitionSlideInT",
                                               "TransitionSplitCols",
                                               "TransitionSplitRows",
                                               "TransitionTurnOffTiles",
                                               "TransitionZoomFlipAngular",
                                               "TransitionZoomFlipX",
                                               "TransitionZoomFlipY"};
    return n;
}

// Searches the list from the front for an exact, case-sensitive match of the full class name:
// "TransitionFadeUp" is found at 5, while "FadeUp" gives null.
TransitionScene* TransitionCatalog::create(const std::string& name, float duration, Scene* scene) {
    const auto& n = names();
    // The index is a size_t, so the call inside the loop picks the overload by number and does not
    // recurse. Whatever that returns, null included, is the result.
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return create(i, duration, scene);
    return nullptr;
}

// Each case converts a concrete pointer to TransitionScene*, which needs the full class
// definitions and not just forward declarations; hence the long include list. Duration and scene
// are handed on as they come.
TransitionScene* TransitionCatalog::create(size_t index, float duration, Scene* scene) {
    switch (index) {
        case 0:
            return TransitionCrossFade::create(duration, scene);
        case 1:
            // This two-argument form fills in black. Another fade colour needs the three-argument
            // create of TransitionFade itself.
            return TransitionFade::create(duration, scene);
        case 2:
            // TransitionFadeBL and TransitionFadeDown inherit the drawing of TransitionFadeTR and
            // differ in order(), which sets the direction of the wave.
            return TransitionFadeBL::create(duration, scene);
        case 3:
            return TransitionFadeDown::create(duration, scene);
        case 4:
            return TransitionFadeTR::create(duration, scene);
        case 5:
            return TransitionFadeUp::create(duration, scene);
        case 6:
            return TransitionFlipAngular::create(duration, scene);
        case 7:
            return TransitionFlipX::create(duration, scene);
        case 8:
            return TransitionFlipY::create(duration, scene);
        case 9:
            return TransitionJumpZoom::create(duration, scene);
        // The suffixes run B, L, R, T here at 10 to 13 and again for the SlideIn classes at 24 to
        // 27, so 24 + 2 = 26 is TransitionSlideInR.
        case 10:
            return TransitionMoveInB::create(duration, scene);
        case 11:
            return TransitionMoveInL::create(duration, scene);
        case 12:
            return TransitionMoveInR::create(duration, scene);
        case 13:
            return TransitionMoveInT::create(duration, scene);
        case 14:
            return TransitionPageTurn::create(duration, scene);
        case 15:
            return TransitionProgress::create(duration, scene);
        case 16:
            return TransitionProgressHorizontal::create(duration, scene);
        case 17:
            return TransitionProgressInOut::create(duration, scene);
        case 18:
            return TransitionProgressOutIn::create(duration, scene);
        // CCW stands before CW in the name list, so it takes 19 and CW takes 20; swapped here, a
        // lookup by name would give the opposite class.
        case 19:
            return TransitionProgressRadialCCW::create(duration, scene);
        case 20:
            return TransitionProgressRadialCW::create(duration, scene);
        case 21:
            return TransitionProgressVertical::create(duration, scene);
        case 22:
            return TransitionRotoZoom::create(duration, scene);
        case 23:
            return TransitionShrinkGrow::create(duration, scene);
        case 24:
            return TransitionSlideInB::create(duration, scene);
        case 25:
            return TransitionSlideInL::create(duration, scene);
        case 26:
            return TransitionSlideInR::create(duration, scene);
        case 27:
            return TransitionSlideInT::create(duration, scene);
        case 28:
            return TransitionSplitCols::create(duration, scene);
        case 29:
            return TransitionSplitRows::create(duration, scene);
        case 30:
            return TransitionTurnOffTiles::create(duration, scene);
        case 31:
            return TransitionZoomFlipAngular::create(duration, scene);
        case 32:
            return TransitionZoomFlipX::create(duration, scene);
        // The last of the 34 names; the next transition added takes 34.
        case 33:
            return TransitionZoomFlipY::create(duration, scene);
        // Numbers from 34 up end here, and so does a negative int from a caller: converted to
        // size_t, -1 becomes the largest value and yields null.
        default:
            return nullptr;
    }
}

}  // namespace vx
