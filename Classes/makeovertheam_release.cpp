// The salon on touch ended: the held tool goes straight back to its home point on its page, its
// looping sound stops and the buttons come back. Also the timed steps: the towel wrapping the
// hair, and the cucumber slices sliding off the eyes and back onto the plate.
#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVJumpTo.h"
#include "TIVMoveTo.h"
#include "TIVSound.h"
#include "TIVTimer.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "makeovertheam.h"

// A cancelled touch is deliberately not handled: a held tool stays where the finger left it until
// a later touch ends.
void makeovertheam::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    touchPoint = vx::Director::instance().convertToGL(touches.front()->getLocationInView());
    setButtonsShown(true);
    if (toolHeld != 1) return;
    releaseTool(static_cast<SalonTool>(activeTool));
}

void makeovertheam::releaseShower(SalonTool t, const char* image, float homeX) {
    TIVImage* head = tool(t);
    changeImage(head, image);
    placeDesign(head, homeX, 150);
    placeDesign(showerSpray, 15000, 15000);
    TIVSound::stopAllEffects();
}

// Home points here are the tools' places from their first release on; a few differ from the
// points they were built at.
void makeovertheam::releaseTool(SalonTool t) {
    bool armSound = true;  // the release re-arms the looping sound, except for the silent tools
    switch (t) {
        case ToolShampooShower:
            releaseShower(t, "Panel-Shower1.png", 600);
            break;
        case ToolConditionerShower:
            releaseShower(t, "Panel-Shower2.png", 600);
            break;
        case ToolMaskShower:
            releaseShower(t, "Panel-Shower3.png", 600);
            break;
        case ToolCreamShower:
            releaseShower(t, "Panel-Shower4.png", 600);
            break;
        case ToolHoneyShower:
            releaseShower(t, "Panel-Shower4.png", 650);
            break;
        case ToolShampoo:
            reorder(tool(t), 10);
            placeDesign(tool(t), 150, 140);
            TIVSound::stopAllEffects();
            break;
        case ToolConditioner:
            conditionerUnplaced = 1;
            reorder(tool(t), 10);
            placeDesign(tool(t), 150, 150);
            TIVSound::stopAllEffects();
            break;
        case ToolMaskBrush:
            placeDesign(maskBrushTip, 300, 80);
            TIVSound::stopAllEffects();
            placeDesign(tool(t), 300, 80);
            break;
        case ToolCreamBrush:
            TIVSound::stopAllEffects();
            placeDesign(creamBrushTip, 350, 80);
            placeDesign(tool(t), 350, 80);
            reorder(tool(t), 10);
            break;
        case ToolHoneyBrush:
            TIVSound::stopAllEffects();
            placeDesign(honeyBrushTip, 150, 50);
            placeDesign(tool(t), 200, 50);
            break;
        case ToolSteamer:
            placeDesign(steamPuff, 13000, 13000);
            TIVSound::stopAllEffects();
            placeDesign(tool(t), 110, 150);
            break;
        case ToolPimpleRemover:
            placeDesign(pimpleTip, 280, 100);
            placeDesign(tool(t), 380, 80);
            break;
        case ToolDotRemover:
            placeDesign(dotTip, 480, 100);
            placeDesign(tool(t), 530, 80);
            break;
        case ToolDryer: {
            if (TIVImage* dryer = tool(t)) dryer->applyFlipX(false);
            placeDesign(dryerBlow, 14000, 14000);
            placeDesign(tool(t), 150, 140);
            TIVImage* towel = tool(ToolTowel);
            setShown(towel, true);
            placeDesign(towel, 600, 70);
            changeImage(towel, "panel-towel.png");
            TIVSound::stopAllEffects();
            break;
        }
        case ToolTowel:
            placeDesign(tool(t), 600, 70);
            changeImage(tool(t), "panel-towel.png");
            break;
        case ToolEyebrowRemover: {
            TIVImage* remover = tool(t);
            // Relative turns: 90 on the first move, 270 here, so it ends upright.
            if (browToolTurned == 1) turnTool(remover, browTurnEnd_, 270);
            changeImage(remover, "eyebrow-remover-animation-1.png");
            placeDesign(browTip, 450, 70);
            placeDesign(remover, 550, 70);
            browToolTurned = 0;
            armSound = false;
            break;
        }
        case ToolShadeStick: {
            TIVImage* stick = tool(t);
            if (shadeToolTurned == 1) turnTool(stick, shadeTurnEnd_, 270);
            placeDesign(stick, 150, 70);
            placeDesign(shadeTip, 70, 70);
            shadeToolTurned = 0;
            armSound = false;
            break;
        }
        case ToolMaskBowl:
        case ToolCreamBowl: {
            // The bowl sends its brush hopping home.
            const bool mask = t == ToolMaskBowl;
            const vx::Vec2 home = design(mask ? 300 : 350, mask ? 70 : 80);
            if (TIVImage* brush = tool(mask ? ToolMaskBrush : ToolCreamBrush))
                brush->applyAction(TIVJumpTo::applyJump(0.4f, home.x, home.y, 100 * sy_, 1));
            armSound = false;
            break;
        }
        case ToolLeftSlice:
        case ToolRightSlice: {
            const bool left = t == ToolLeftSlice;
            TIVImage* plate = plateSlices[left ? 0 : 1];
            changeImage(plate, left ? "cucumber-1.png" : "cucumber-2.png");
            placeDesign(plate, 480, 80);
            placeDesign(sliceCarrier, 400, 100);
            setShown(sliceCarrier, false);
            sliceSettled = 0;
            // A slice that lies on an eye stays off the plate until it comes back.
            if (!(left ? leftSliceUsed : rightSliceUsed)) setShown(plate, true);
            armSound = false;
            break;
        }
        default:
            break;
    }
    toolHeld = 0;
    if (armSound) loopSoundArmed = 1;
}

// --- Timed steps

void makeovertheam::towelchange(float) {
    if (tempsound != 1) TIVSound::playEffect("item_selection_3.mp3");
    changeImage(hairImage, "towel-hair.png");
}

void makeovertheam::cucu(float) {
    const vx::Vec2 left = design(420, 130);
    const vx::Vec2 right = design(520, 130);
    if (faceSlices[0]) faceSlices[0]->applyAction(TIVMoveTo::applyMove(1.0f, left.x, left.y));
    if (faceSlices[1]) faceSlices[1]->applyAction(TIVMoveTo::applyMove(1.0f, right.x, right.y));
    TIVTimer::TIVUnschedule(this, vx_schedule_selector(makeovertheam::cucu));
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(makeovertheam::lemondemo), 1.0f);
}

void makeovertheam::lemondemo(float) {
    setShown(faceSlices[0], false);
    setShown(faceSlices[1], false);
    placeDesign(faceSlices[0], 250, 550);
    placeDesign(faceSlices[1], 460, 550);
    setShown(plateSlices[0], true);
    setShown(plateSlices[1], true);
    leftSliceUsed = false;
    rightSliceUsed = false;
    TIVTimer::TIVUnschedule(this, vx_schedule_selector(makeovertheam::lemondemo));
}
