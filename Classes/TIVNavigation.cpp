#include "TIVNavigation.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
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

void TIVNavigation::presentView(vx::Scene* scene, TIVTransition transition, float duration) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to show");
        return;
    }
    vx::Scene* shown = nullptr;
    switch (transition) {
        case TransitionCrossFade:
            shown = vx::TransitionCrossFade::create(duration, scene);
            break;
        case TransitionFade:
            shown = vx::TransitionFade::create(duration, scene);
            break;
        case TransitionFadeBL:
            shown = vx::TransitionFadeBL::create(duration, scene);
            break;
        case TransitionFadeDown:
            shown = vx::TransitionFadeDown::create(duration, scene);
            break;
        case TransitionFadeTR:
            shown = vx::TransitionFadeTR::create(duration, scene);
            break;
        case TransitionFadeUp:
            shown = vx::TransitionFadeUp::create(duration, scene);
            break;
        case TransitionFlipAngular:
            shown = vx::TransitionFlipAngular::create(duration, scene);
            break;
        case TransitionFlipX:
            shown = vx::TransitionFlipX::create(duration, scene);
            break;
        case TransitionFlipY:
            shown = vx::TransitionFlipY::create(duration, scene);
            break;
        case TransitionJumpZoom:
            shown = vx::TransitionJumpZoom::create(duration, scene);
            break;
        case TransitionMoveInB:
            shown = vx::TransitionMoveInB::create(duration, scene);
            break;
        case TransitionMoveInL:
            shown = vx::TransitionMoveInL::create(duration, scene);
            break;
        case TransitionMoveInR:
            shown = vx::TransitionMoveInR::create(duration, scene);
            break;
        case TransitionMoveInT:
            shown = vx::TransitionMoveInT::create(duration, scene);
            break;
        case TransitionPageTurn:
            shown = vx::TransitionPageTurn::create(duration, scene, false);
            break;
        case TransitionProgress:
            // The general progress form draws no wipe of its own: the new scene simply replaces the old.
            vx::Director::instance().replaceScene(scene);
            return;
        case TransitionProgressHorizontal:
            shown = vx::TransitionProgressHorizontal::create(duration, scene);
            break;
        case TransitionProgressInOut:
            shown = vx::TransitionProgressInOut::create(duration, scene);
            break;
        case TransitionProgressOutIn:
            shown = vx::TransitionProgressOutIn::create(duration, scene);
            break;
        case TransitionProgressRadialCCW:
            shown = vx::TransitionProgressRadialCCW::create(duration, scene);
            break;
        case TransitionProgressRadialCW:
            shown = vx::TransitionProgressRadialCW::create(duration, scene);
            break;
        case TransitionProgressVertical:
            shown = vx::TransitionProgressVertical::create(duration, scene);
            break;
        case TransitionRotoZoom:
            shown = vx::TransitionRotoZoom::create(duration, scene);
            break;
        case TransitionShrinkGrow:
            shown = vx::TransitionShrinkGrow::create(duration, scene);
            break;
        case TransitionSlideInB:
            shown = vx::TransitionSlideInB::create(duration, scene);
            break;
        case TransitionSlideInL:
            shown = vx::TransitionSlideInL::create(duration, scene);
            break;
        case TransitionSlideInR:
            shown = vx::TransitionSlideInR::create(duration, scene);
            break;
        case TransitionSlideInT:
            shown = vx::TransitionSlideInT::create(duration, scene);
            break;
        case TransitionSplitCols:
            shown = vx::TransitionSplitCols::create(duration, scene);
            break;
        case TransitionSplitRows:
            shown = vx::TransitionSplitRows::create(duration, scene);
            break;
        case TransitionTurnOffTiles:
            shown = vx::TransitionTurnOffTiles::create(duration, scene);
            break;
        case TransitionZoomFlipAngular:
            shown = vx::TransitionZoomFlipAngular::create(duration, scene);
            break;
        case TransitionZoomFlipX:
            shown = vx::TransitionZoomFlipX::create(duration, scene);
            break;
        case TransitionZoomFlipY:
            shown = vx::TransitionZoomFlipY::create(duration, scene);
            break;
        default:
            return;
    }
    if (shown) vx::Director::instance().replaceScene(shown);
}

void TIVNavigation::presentView(vx::Scene* scene) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to show");
        return;
    }
    vx::Director::instance().replaceScene(scene);
}

void TIVNavigation::pushView(vx::Scene* scene) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to push");
        return;
    }
    vx::Director::instance().pushScene(scene);
}

void TIVNavigation::popView() {
    vx::Director::instance().popScene();
}

void TIVNavigation::popToRootView() {
    vx::Director::instance().popToRootScene();
}

void TIVNavigation::end() {
    vx::Director::instance().end();
}

void TIVNavigation::pause() {
    vx::Director::instance().pause();
}

void TIVNavigation::resume() {
    vx::Director::instance().resume();
}
