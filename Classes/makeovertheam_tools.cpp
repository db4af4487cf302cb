// The salon on touch moved: the held tool follows the finger and acts on the girl. Products arm
// their step, showers count the product down and complete the step when the count runs out,
// brushes erase the cover so the mask picture shows, and the face and hair tools act directly.
#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVRotateTo.h"
#include "TIVSound.h"
#include "TIVTimer.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "makeovertheam.h"

void makeovertheam::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    touchPoint = vx::Director::instance().convertToGL(touches.front()->getLocationInView());
    strokeTo = touchPoint;
    if (toolHeld != 1) return;

    switch (activeTool) {
        case ToolShampoo:
            moveShampoo();
            break;
        case ToolShampooShower:
            moveShampooShower();
            break;
        case ToolConditioner:
            moveConditioner();
            break;
        case ToolConditionerShower:
            moveConditionerShower();
            break;
        case ToolMaskShower:
        case ToolCreamShower:
        case ToolHoneyShower:
            moveMaskRinse(static_cast<SalonTool>(activeTool));
            break;
        case ToolMaskBrush:
        case ToolCreamBrush:
        case ToolHoneyBrush:
            moveBrush(static_cast<SalonTool>(activeTool));
            break;
        case ToolSteamer:
            moveSteamer();
            break;
        case ToolPimpleRemover:
            movePimpleRemover();
            break;
        case ToolDotRemover:
            moveDotRemover();
            break;
        case ToolEyebrowRemover:
            moveEyebrowRemover();
            break;
        case ToolShadeStick:
            moveShadeStick();
            break;
        case ToolDryer:
            moveDryer();
            break;
        case ToolTowel:
            moveTowel();
            break;
        case ToolLeftSlice:
        case ToolRightSlice:
            moveSlice(static_cast<SalonTool>(activeTool));
            break;
        default:
            break;  // the bowls do nothing while moved
    }
}

// --- Shared

// Starts the tool's looping sound once per hold; the release stops it.
void makeovertheam::loopSound(const char* file) {
    if (loopSoundArmed != 1) return;
    if (tempsound != 1) TIVSound::playEffect(file, true);
    loopSoundArmed = 2;
}

void makeovertheam::sprayAtTouch() {
    placeWindow(showerSpray, vx::Vec2(touchPoint.x - 50 * sx_, touchPoint.y + 80 * sy_));
}

// A relative turn of 0.1 s. One still running is finished at once first: two turns running
// together would each start from the other's half-way angle and leave the tool askew.
void makeovertheam::turnTool(TIVImage* t, float& endAngle, float by) {
    if (!t) return;
    t->stopAllActions();
    t->applyRotation(endAngle);
    endAngle += by;
    t->applyAction(TIVRotateTo::applyRotate(0.1f, by));
}

// --- Products and showers

void makeovertheam::moveShampoo() {
    TIVImage* bottle = tool(ToolShampoo);
    shampooGate = 1;
    reorder(bottle, 550);
    placeWindow(bottle, touchPoint);
    changeImage(hairImage, "wash-hair.png");
    loopSound("Shampoo_Bubbles.mp3");
    for (TIVImage* spot : foamSpots)
        if (overlaps(bottle, spot) && alphaOf(spot) == 0) setAlpha(spot, 255);
    foamTouched = true;
}

void makeovertheam::moveShampooShower() {
    TIVImage* head = tool(ToolShampooShower);
    placeWindow(head, touchPoint);
    changeImage(head, "Water-Shower1.png");
    sprayAtTouch();
    loopSound("Shower.mp3");
    for (int i = 0; i < 10; ++i) {
        TIVImage* spot = foamSpots[i];
        if (foamTouched) foamLevels[i] = alphaOf(spot);
        if (!overlaps(head, spot)) continue;
        if (foamLevels[i] == 5) {
            setAlpha(spot, 0);
            bool allGone = true;
            for (TIVImage* other : foamSpots)
                if (alphaOf(other) != 0) allGone = false;
            if (allGone && shampooGate == 1) {
                stepDone[1] = true;
                playStarBurst();
                shampooGate = 2;
            }
        } else if (foamLevels[i] > 0) {
            setAlpha(spot, static_cast<float>(foamLevels[i] - 10));
            foamLevels[i] -= 10;
        }
    }
    foamTouched = false;
}

void makeovertheam::moveConditioner() {
    setShown(conditionerFoam, true);
    conditionerGate = 1;
    if (conditionerUnplaced == 1) {
        placeDesign(conditionerFoam, 450, 550);
        conditionerUnplaced = 0;
    }
    loopSound("Hair_Wash.mp3");
    changeImage(hairImage, "wash-hair.png");
    if (conditionerLevelUnread) {
        conditionerLevel = alphaOf(conditionerFoam);
        conditionerLevelUnread = false;
    }
    if (conditionerLevel == 254) {
        setAlpha(conditionerFoam, 255);
        conditionerLevel = 0;
        conditionerGrowing = 0;
    } else if (conditionerGrowing == 1) {
        conditionerLevel += 2;
        setAlpha(conditionerFoam, static_cast<float>(conditionerLevel));
    }
    placeWindow(tool(ToolConditioner), touchPoint);
    productTouched = true;
}

void makeovertheam::moveConditionerShower() {
    TIVImage* head = tool(ToolConditionerShower);
    changeImage(head, "Water-Shower2.png");
    placeWindow(head, touchPoint);
    sprayAtTouch();
    reorder(head, 550);
    loopSound("Shower.mp3");
    if (productTouched) {
        conditionerRinse = alphaOf(conditionerFoam);
        if (conditionerRinse % 2 != 0) conditionerRinse -= 1;
        productTouched = false;
    }
    if (!overlaps(head, hairImage)) return;
    if (conditionerRinse == 0) {
        setAlpha(conditionerFoam, 0);
        if (conditionerGate == 1) {
            stepDone[2] = true;
            playStarBurst();
            conditionerGate = 2;
        }
    } else if (conditionerRinse > 0) {
        setAlpha(conditionerFoam, static_cast<float>(conditionerRinse - 2));
        conditionerRinse -= 2;
    }
}

// The three showers that rinse the painted mask, cream or honey-lemon mask off `maskLayer`.
void makeovertheam::moveMaskRinse(SalonTool shower) {
    TIVImage* head = tool(shower);
    int* counter = &maskRinse;
    int* gate = &maskGate;
    int step = 3;
    const char* image = "Water-Shower3.png";
    if (shower == ToolCreamShower) {
        counter = &creamRinse;
        gate = &creamGate;
        step = 4;
        image = "Water-Shower4.png";
    } else if (shower == ToolHoneyShower) {
        counter = &honeyRinse;
        gate = &honeyGate;
        step = 5;
        image = "Water-Shower4.png";
    }

    changeImage(head, image);
    placeWindow(head, touchPoint);
    sprayAtTouch();
    loopSound("Shower.mp3");
    if (shower != ToolMaskShower) reorder(head, 550);

    if (productTouched) {
        *counter = 255;
        productTouched = false;
    }
    if (!overlaps(head, maskLayer)) return;
    if (*counter == 1) {
        if (*gate == 1) {
            stepDone[step] = true;
            playStarBurst();
            *gate = 2;
        }
    } else if (*counter > 0) {
        setAlpha(maskLayer, static_cast<float>(*counter));
        if (shower == ToolHoneyShower) setAlpha(faceBlackag, static_cast<float>(*counter));
        *counter -= 2;
    }
    if (shower == ToolHoneyShower && cucumberTimerIdle == 0) {
        TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(makeovertheam::cucu), 2.0f);
        cucumberTimerIdle = 1;
    }
}

// --- Brushes

void makeovertheam::moveBrush(SalonTool brush) {
    TIVImage* tip = brush == ToolMaskBrush    ? maskBrushTip
                    : brush == ToolCreamBrush ? creamBrushTip
                                              : honeyBrushTip;
    // The tip is where the previous move left it.
    if (overlaps(tip, maskLayer)) {
        loopSound("scrab.mp3");
        strokeCover();
    }
    productTouched = true;
    if (brush == ToolHoneyBrush)
        placeWindow(tip, vx::Vec2(touchPoint.x - 20, touchPoint.y));
    else
        placeWindow(tip, touchPoint);
    placeWindow(tool(brush), touchPoint);
}

// --- Face tools

void makeovertheam::moveSteamer() {
    loopSound("steam.mp3");
    spotLevel = alphaOf(faceDot);
    placeWindow(steamPuff, vx::Vec2(touchPoint.x - 100 * sx_, touchPoint.y + 50 * sy_));
    if (spotLevel == 0 || spotLevel == 1) {
        setAlpha(faceDot, 0);
        if (steamGate == 1) {
            stepDone[6] = true;
            playStarBurst();
            steamGate = 2;
        }
    } else {
        spotLevel -= 2;
        setAlpha(faceDot, static_cast<float>(spotLevel));
    }
    placeWindow(tool(ToolSteamer), touchPoint);
}

void makeovertheam::movePimpleRemover() {
    placeWindow(tool(ToolPimpleRemover), touchPoint);
    placeWindow(pimpleTip, vx::Vec2(touchPoint.x - 95 * sx_, touchPoint.y + 30 * sy_));
    for (int i = 0; i < 9; ++i) {
        if (overlaps(pimples[i], pimpleTip)) {
            setAlpha(pimples[i], 0);
            if (pimples[i]) pimples[i]->applyTag(100 + i);
        }
        // The ninth pimple is not needed.
        bool firstEightGone = true;
        for (int k = 0; k < 8; ++k)
            if (alphaOf(pimples[k]) != 0) firstEightGone = false;
        if (firstEightGone && pimpleGate == 1) {
            stepDone[7] = true;
            playStarBurst();
            pimpleGate = 0;
        }
    }
}

void makeovertheam::moveDotRemover() {
    placeWindow(tool(ToolDotRemover), touchPoint);
    placeWindow(dotTip, vx::Vec2(touchPoint.x - 30 * sx_, touchPoint.y + 20 * sy_));
    for (int i = 0; i < 9; ++i) {
        // A mark goes only after its pimple went (tag 100 + i).
        if (pimples[i] && pimples[i]->fetchTag() == 100 + i && overlaps(dotTip, pimpleMarks[i]))
            setAlpha(pimpleMarks[i], 0);
        bool firstEightGone = true;
        for (int k = 0; k < 8; ++k)
            if (alphaOf(pimpleMarks[k]) != 0) firstEightGone = false;
        if (firstEightGone && dotGate == 1) {
            stepDone[8] = true;
            playStarBurst();
            dotGate = 0;
        }
    }
}

void makeovertheam::moveEyebrowRemover() {
    TIVImage* remover = tool(ToolEyebrowRemover);
    placeWindow(remover, touchPoint);
    placeWindow(browTip, vx::Vec2(touchPoint.x - 10 * sx_, touchPoint.y + 100 * sy_));
    changeImage(remover, "eyebrow-remover-animation-1.png");
    if (browToolTurned == 0) {
        turnTool(remover, browTurnEnd_, 90);
        browToolTurned = 1;
    }
    for (TIVImage* strand : browStrands) {
        if (overlaps(browTip, strand)) {
            changeImage(remover, "eyebrow-remover-animation-2.png");
            setAlpha(strand, 0);
        }
    }
    bool allGone = true;
    for (TIVImage* strand : browStrands)
        if (alphaOf(strand) != 0) allGone = false;
    if (allGone && browGate == 1) {
        stepDone[9] = true;
        playStarBurst();
        browGate = 0;
    }
}

void makeovertheam::moveShadeStick() {
    TIVImage* stick = tool(ToolShadeStick);
    placeWindow(stick, touchPoint);
    placeWindow(shadeTip, vx::Vec2(touchPoint.x, touchPoint.y + 80 * sy_));
    if (shadeToolTurned == 0) {
        turnTool(stick, shadeTurnEnd_, 90);
        leftShadeLevel = alphaOf(leftShade);
        rightShadeLevel = alphaOf(rightShade);
        shadeToolTurned = 1;
    }

    struct Side {
        TIVImage* shade;
        int& level;
        int& fading;
        int& gate;
        int step;
    };
    Side sides[2] = {{leftShade, leftShadeLevel, leftShadeFading, leftShadeGate, 10},
                     {rightShade, rightShadeLevel, rightShadeFading, rightShadeGate, 11}};
    for (Side& side : sides) {
        if (!overlaps(shadeTip, side.shade)) continue;
        if (side.level == 5) {
            setAlpha(side.shade, 0);
            side.fading = 0;
            if (side.gate == 1) {
                stepDone[side.step] = true;
                playStarBurst();
                side.gate = 0;
            }
        } else if (side.level >= 0 && side.fading == 1) {
            setAlpha(side.shade, static_cast<float>(side.level));
            side.level -= 25;
        }
    }
}

// --- Hair tools

void makeovertheam::moveDryer() {
    TIVImage* dryer = tool(ToolDryer);
    loopSound("Hairdryer.mp3");
    placeWindow(dryer, touchPoint);
    if (overlaps(dryer, dryTarget)) changeImage(hairImage, "dryar-hair.png");
    // The dryer always points at the middle of the face; its air leaves from the nozzle.
    if (touchPoint.x <= 384 * sx_) {
        if (dryer) dryer->applyFlipX(true);
        placeWindow(dryerBlow, vx::Vec2(touchPoint.x + 180 * sx_, touchPoint.y + 60 * sy_));
    } else {
        if (dryer) dryer->applyFlipX(false);
        placeWindow(dryerBlow, vx::Vec2(touchPoint.x - 80 * sx_, touchPoint.y + 60 * sy_));
    }
}

void makeovertheam::moveTowel() {
    TIVImage* towel = tool(ToolTowel);
    changeImage(towel, "character-towel.png");
    placeWindow(towel, touchPoint);
    // Asked again on every move; the first request stands until it fires.
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(makeovertheam::towelchange), 0.8f);
}

// --- Cucumber slices

void makeovertheam::moveSlice(SalonTool slice) {
    const bool left = slice == ToolLeftSlice;
    TIVImage* plate = plateSlices[left ? 0 : 1];
    bool& used = left ? leftSliceUsed : rightSliceUsed;
    TIVImage* ownEye = eyeTargets[left ? 0 : 1];
    TIVImage* otherEye = eyeTargets[left ? 1 : 0];
    TIVImage* ownFace = faceSlices[left ? 0 : 1];
    TIVImage* otherFace = faceSlices[left ? 1 : 0];

    cucumberTimerIdle = 0;
    if (!holds(plate, touchPoint)) return;
    if (sliceSettled == 0) {
        placeWindow(plate, touchPoint);
        setShown(plate, false);
    }
    if (!holds(sliceCarrier, touchPoint) && !holds(sliceCarrierSpare, touchPoint)) return;
    setShown(sliceCarrier, true);
    if (sliceSettled == 0) placeWindow(sliceCarrier, touchPoint);
    setShown(plate, false);

    if (overlaps(plate, ownEye)) {
        setShown(ownFace, true);
        setShown(sliceCarrier, false);
        used = true;
        sliceSettled = 1;
        return;
    }
    if (overlaps(plate, otherEye)) {
        setShown(otherFace, true);
        setShown(sliceCarrier, false);
        used = true;
        sliceSettled = 1;
    }
}
