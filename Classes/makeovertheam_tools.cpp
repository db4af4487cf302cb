// The salon's tools. The table holds one row per tool: its page, picture, build point and z, the
// order it is tested in on its page, where every release puts it back and what it shows there,
// its own steps, and for the ghost hand the treatment steps it serves and where it acts
// (makeovertheam_hint.cpp). Below the table each tool's steps follow in the table's order, so a tool
// reads top to bottom: what taking it does, what each move does while it is held, what letting it
// go adds to going home. The shared part of each phase is in makeovertheam_touch.cpp. Taking and
// moving are given the touch's point; what a tool keeps between touches is its own group of
// SalonToolState, in the table's order.
//
// Products arm their step, showers count the product down and complete the step when the count
// runs out, brushes erase the cover so the mask picture shows, and the face and hair tools act
// directly.
#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVJumpTo.h"
#include "TIVMoveTo.h"
#include "TIVScaleTo.h"
#include "TIVSound.h"
#include "TIVTimer.h"
#include "engine/scene/ParticleSystem.h"
#include "makeovertheam.h"

using M = makeovertheam;

namespace {
// A plate slice's cucumber has a radius of 27 units, the eye's 57: the carried slice starts at the
// plate's size and grows to the eye's in a quarter of a second.
constexpr float kPlateSliceShare = 27.0f / 57.0f;
constexpr float kSliceGrowSeconds = 0.25f;
}  // namespace

// clang-format off
std::span<const makeovertheam::ToolRow> makeovertheam::toolTable() {
    static const ToolRow rows[] = {
        {.tool = ToolShampoo, .name = "ToolShampoo", .page = 1, .pickOrder = 2,
         .image = "panel-shampoo.png", .home = {150, 140}, .z = 500,
         .releaseHome = vx::Vec2(150, 140),
         .move = &M::moveShampoo, .release = &M::releaseShampoo,
         .steps = {1}, .actsOn = &M::foamToAdd},
        {.tool = ToolShampooShower, .name = "ToolShampooShower", .page = 1, .pickOrder = 1,
         .image = "Panel-Shower1.png", .home = {600, 140}, .z = 500,
         .releaseHome = vx::Vec2(600, 150), .restImage = "Panel-Shower1.png",
         .move = &M::moveShampooShower, .release = &M::releaseShower,
         .steps = {1}, .actsOn = &M::foamToRinse},
        {.tool = ToolConditioner, .name = "ToolConditioner", .page = 2, .pickOrder = 1,
         .image = "panel-conditioner.png", .home = {150, 150}, .z = 5,
         .releaseHome = vx::Vec2(150, 150),
         .move = &M::moveConditioner, .release = &M::releaseConditioner,
         .steps = {2}, .actsOn = &M::hairToCondition},
        {.tool = ToolConditionerShower, .name = "ToolConditionerShower", .page = 2, .pickOrder = 2,
         .image = "Panel-Shower2.png", .home = {600, 140}, .z = 10,
         .releaseHome = vx::Vec2(600, 150), .restImage = "Panel-Shower2.png",
         .move = &M::moveConditionerShower, .release = &M::releaseShower,
         .steps = {2}, .actsOn = &M::conditionerToRinse},
        {.tool = ToolDryer, .name = "ToolDryer", .page = 3, .pickOrder = 1,
         .image = "panel-dryer.png", .home = {150, 140}, .z = 0,
         .releaseHome = vx::Vec2(150, 140),
         .move = &M::moveDryer, .release = &M::releaseDryer},
        {.tool = ToolTowel, .name = "ToolTowel", .page = 3, .pickOrder = 2,
         .image = "panel-towel.png", .home = {600, 70}, .z = 0,
         .releaseHome = vx::Vec2(600, 70), .restImage = "panel-towel.png",
         .move = &M::moveTowel},
        {.tool = ToolMaskBowl, .name = "ToolMaskBowl", .page = 4, .pickOrder = 3,
         .image = "buttey-cream.png", .home = {150, 140}, .z = 0,
         .rearmsSound = false,
         .pick = &M::pickMaskBowl, .release = &M::releaseMaskBowl},
        {.tool = ToolMaskBrush, .name = "ToolMaskBrush", .page = 4, .pickOrder = 1,
         .image = "bru.png", .home = {300, 70}, .z = 10,
         .releaseHome = vx::Vec2(300, 80),
         .pick = &M::pickMaskBrush, .move = &M::moveMaskBrush, .release = &M::releaseMaskBrush,
         .steps = {3}, .actsOn = &M::maskToPaint},
        {.tool = ToolMaskShower, .name = "ToolMaskShower", .page = 4, .pickOrder = 2,
         .image = "Panel-Shower3.png", .home = {600, 140}, .z = 10,
         .releaseHome = vx::Vec2(600, 150), .restImage = "Panel-Shower3.png",
         .move = &M::moveMaskShower, .release = &M::releaseShower,
         .steps = {3}, .actsOn = &M::maskToRinse},
        {.tool = ToolCreamBowl, .name = "ToolCreamBowl", .page = 5, .pickOrder = 3,
         .image = "buttey-cream2.png", .home = {120, 100}, .z = 0,
         .rearmsSound = false,
         .pick = &M::pickCreamBowl, .release = &M::releaseCreamBowl},
        {.tool = ToolCreamBrush, .name = "ToolCreamBrush", .page = 5, .pickOrder = 1,
         .image = "brus2.png", .home = {350, 80}, .z = 0,
         .releaseHome = vx::Vec2(350, 80),
         .pick = &M::pickCreamBrush, .move = &M::moveCreamBrush, .release = &M::releaseCreamBrush,
         .steps = {4}, .actsOn = &M::creamToPaint},
        {.tool = ToolCreamShower, .name = "ToolCreamShower", .page = 5, .pickOrder = 2,
         .image = "Panel-Shower4.png", .home = {600, 140}, .z = 10,
         .releaseHome = vx::Vec2(600, 150), .restImage = "Panel-Shower4.png",
         .pick = &M::pickCreamShower, .move = &M::moveCreamShower, .release = &M::releaseShower,
         .steps = {4}, .actsOn = &M::creamToRinse},
        {.tool = ToolSteamer, .name = "ToolSteamer", .page = 6, .pickOrder = 1,
         .image = "Penal-Steam.png", .home = {110, 150}, .z = 0,
         .releaseHome = vx::Vec2(110, 150),
         .move = &M::moveSteamer, .release = &M::releaseSteamer,
         .steps = {6}, .actsOn = &M::spotsToSteam},
        {.tool = ToolPimpleRemover, .name = "ToolPimpleRemover", .page = 6, .pickOrder = 2,
         .image = "pimple-remover-with-Sado.png", .home = {380, 80}, .z = 0,
         .releaseHome = vx::Vec2(380, 80),
         .pick = &M::pickClick, .move = &M::movePimpleRemover, .release = &M::releasePimpleRemover,
         .steps = {7}, .actsOn = &M::pimpleToRemove},
        {.tool = ToolDotRemover, .name = "ToolDotRemover", .page = 6, .pickOrder = 3,
         .image = "Pimpal-Dot-Remover-Stik With Sado.png", .home = {530, 80}, .z = 0,
         .releaseHome = vx::Vec2(530, 80),
         .pick = &M::pickClick, .move = &M::moveDotRemover, .release = &M::releaseDotRemover,
         .steps = {8}, .actsOn = &M::markToRemove},
        {.tool = ToolHoneyBrush, .name = "ToolHoneyBrush", .page = 7, .pickOrder = 2,
         .image = "Brush-With-Sado.png", .home = {200, 50}, .z = 0,
         .releaseHome = vx::Vec2(200, 50),
         .pick = &M::pickHoneyBrush, .move = &M::moveHoneyBrush, .release = &M::releaseHoneyBrush,
         .steps = {5}, .actsOn = &M::honeyToPaint},
        {.tool = ToolHoneyShower, .name = "ToolHoneyShower", .page = 7, .pickOrder = 1,
         .image = "Panel-Shower3.png", .home = {650, 140}, .z = 10,
         .releaseHome = vx::Vec2(650, 150), .restImage = "Panel-Shower4.png",
         .move = &M::moveHoneyShower, .release = &M::releaseShower,
         .steps = {5}, .actsOn = &M::honeyToRinse},
        // The slices are taken by grab zones over the plate's slices; the plate slice is carried.
        {.tool = ToolLeftSlice, .name = "sliceGrabs[0]", .page = 7, .pickOrder = 3,
         .image = nullptr, .home = {425, 100}, .z = 4,
         .rearmsSound = false,
         .pick = &M::pickLeftSlice, .move = &M::moveLeftSlice, .release = &M::releaseLeftSlice},
        {.tool = ToolRightSlice, .name = "sliceGrabs[1]", .page = 7, .pickOrder = 4,
         .image = nullptr, .home = {530, 100}, .z = 4,
         .rearmsSound = false,
         .pick = &M::pickRightSlice, .move = &M::moveRightSlice, .release = &M::releaseRightSlice},
        {.tool = ToolEyebrowRemover, .name = "ToolEyebrowRemover", .page = 8, .pickOrder = 1,
         .image = "eyebrow-remover-animation-1.png", .home = {550, 70}, .z = 0,
         .releaseHome = vx::Vec2(550, 70), .restImage = "eyebrow-remover-animation-1.png",
         .rearmsSound = false,
         .pick = &M::pickClick, .move = &M::moveEyebrowRemover, .release = &M::releaseEyebrowRemover,
         .steps = {9}, .actsOn = &M::strandToPluck},
        {.tool = ToolShadeStick, .name = "ToolShadeStick", .page = 8, .pickOrder = 2,
         .image = "eye-blackag-stick--panel.png", .home = {150, 70}, .z = 0,
         .releaseHome = vx::Vec2(150, 70),
         .rearmsSound = false,
         .pick = &M::pickClick, .move = &M::moveShadeStick, .release = &M::releaseShadeStick,
         .steps = {10, 11}, .actsOn = &M::shadeToFade},
    };
    return rows;
}
// clang-format on

const makeovertheam::ToolRow* makeovertheam::toolRow(int tool) {
    for (const ToolRow& row : toolTable())
        if (row.tool == tool) return &row;
    return nullptr;
}

// --- Page 1: shampoo and its shower

void makeovertheam::moveShampoo(const vx::Vec2& at) {
    ShampooState& st = state_.shampoo;
    TIVImage* bottle = tool(ToolShampoo);
    st.shampooGate = 1;
    reorder(bottle, 550);
    placeWindow(bottle, at);
    changeImage(hairImage, "wash-hair.png");
    loopSound("Shampoo_Bubbles.mp3");
    for (TIVImage* spot : foamSpots)
        if (overlaps(bottle, spot) && alphaOf(spot) == 0) setAlpha(spot, 255);
    st.foamTouched = true;
}

void makeovertheam::releaseShampoo() {
    reorder(tool(ToolShampoo), 10);
    TIVSound::stopAllEffects();
}

void makeovertheam::moveShampooShower(const vx::Vec2& at) {
    ShampooState& st = state_.shampoo;
    TIVImage* head = tool(ToolShampooShower);
    placeWindow(head, at);
    changeImage(head, "Water-Shower1.png");
    sprayAt(at);
    loopSound("Shower.mp3");
    for (int i = 0; i < 10; ++i) {
        TIVImage* spot = foamSpots[i];
        int& level = st.foamLevels[i];
        if (st.foamTouched) level = alphaOf(spot);
        if (!overlaps(head, spot)) continue;
        if (level == 5) {
            setAlpha(spot, 0);
            bool allGone = true;
            for (TIVImage* other : foamSpots)
                if (alphaOf(other) != 0) allGone = false;
            if (allGone && st.shampooGate == 1) {
                state_.stepDone[1] = true;
                playStarBurst();
                st.shampooGate = 2;
            }
        } else if (level > 0) {
            setAlpha(spot, static_cast<float>(level - 10));
            level -= 10;
        }
    }
    st.foamTouched = false;
}

// Every shower head: the spray is parked out of sight and the water stops.
void makeovertheam::releaseShower() {
    placeDesign(showerSpray, 15000, 15000);
    TIVSound::stopAllEffects();
}

// --- Page 2: conditioner and its shower

void makeovertheam::moveConditioner(const vx::Vec2& at) {
    ConditionerState& st = state_.conditioner;
    setShown(conditionerFoam, true);
    st.conditionerGate = 1;
    if (st.conditionerUnplaced == 1) {
        placeDesign(conditionerFoam, 450, 550);
        st.conditionerUnplaced = 0;
    }
    loopSound("Hair_Wash.mp3");
    changeImage(hairImage, "wash-hair.png");
    if (st.conditionerLevelUnread) {
        st.conditionerLevel = alphaOf(conditionerFoam);
        st.conditionerLevelUnread = false;
    }
    if (st.conditionerLevel == 254) {
        setAlpha(conditionerFoam, 255);
        st.conditionerLevel = 0;
        st.conditionerGrowing = 0;
    } else if (st.conditionerGrowing == 1) {
        st.conditionerLevel += 2;
        setAlpha(conditionerFoam, static_cast<float>(st.conditionerLevel));
    }
    placeWindow(tool(ToolConditioner), at);
    state_.productTouched = true;
}

void makeovertheam::releaseConditioner() {
    state_.conditioner.conditionerUnplaced = 1;
    reorder(tool(ToolConditioner), 10);
    TIVSound::stopAllEffects();
}

void makeovertheam::moveConditionerShower(const vx::Vec2& at) {
    ConditionerState& st = state_.conditioner;
    TIVImage* head = tool(ToolConditionerShower);
    changeImage(head, "Water-Shower2.png");
    placeWindow(head, at);
    sprayAt(at);
    reorder(head, 550);
    loopSound("Shower.mp3");
    if (state_.productTouched) {
        st.conditionerRinse = alphaOf(conditionerFoam);
        if (st.conditionerRinse % 2 != 0) st.conditionerRinse -= 1;
        state_.productTouched = false;
    }
    if (!overlaps(head, hairImage)) return;
    if (st.conditionerRinse == 0) {
        setAlpha(conditionerFoam, 0);
        if (st.conditionerGate == 1) {
            state_.stepDone[2] = true;
            playStarBurst();
            st.conditionerGate = 2;
        }
    } else if (st.conditionerRinse > 0) {
        setAlpha(conditionerFoam, static_cast<float>(st.conditionerRinse - 2));
        st.conditionerRinse -= 2;
    }
}

// --- Page 3: dryer and towel (neither counts for completion)

void makeovertheam::moveDryer(const vx::Vec2& at) {
    TIVImage* dryer = tool(ToolDryer);
    loopSound("Hairdryer.mp3");
    placeWindow(dryer, at);
    if (overlaps(dryer, dryTarget)) changeImage(hairImage, "dryar-hair.png");
    // The dryer always points at the middle of the face; its air leaves from the nozzle.
    if (at.x <= 384 * sx_) {
        if (dryer) dryer->applyFlipX(true);
        placeWindow(dryerBlow, vx::Vec2(at.x + 180 * sx_, at.y + 60 * sy_));
    } else {
        if (dryer) dryer->applyFlipX(false);
        placeWindow(dryerBlow, vx::Vec2(at.x - 80 * sx_, at.y + 60 * sy_));
    }
}

// Also puts the towel back on the page, whatever the dryer's hold found it doing.
void makeovertheam::releaseDryer() {
    if (TIVImage* dryer = tool(ToolDryer)) dryer->applyFlipX(false);
    placeDesign(dryerBlow, 14000, 14000);
    TIVImage* towel = tool(ToolTowel);
    setShown(towel, true);
    placeDesign(towel, 600, 70);
    changeImage(towel, "panel-towel.png");
    TIVSound::stopAllEffects();
}

void makeovertheam::moveTowel(const vx::Vec2& at) {
    TIVImage* towel = tool(ToolTowel);
    changeImage(towel, "character-towel.png");
    placeWindow(towel, at);
    // Asked again on every move; the first request stands until it fires.
    TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(makeovertheam::towelchange), 0.8f);
}

void makeovertheam::towelchange(float) {
    if (tempsound != 1) TIVSound::playEffect("item_selection_3.mp3");
    changeImage(hairImage, "towel-hair.png");
}

// --- Pages 4, 5 and 7: the brushes, their bowls and the showers that rinse the mask

// A brush's product, fresh: fully shown under a new snapshot, so nothing of it shows until painted.
void makeovertheam::freshMask(const char* image) {
    setAlpha(maskLayer, 255);
    changeImage(maskLayer, image);
    reset();
}

// The tip is where the previous move left it: painting strokes from there to the finger.
void makeovertheam::paint(const vx::Vec2& at, TIVImage* brush, TIVImage* tip, vx::Vec2 tipAt) {
    if (overlaps(tip, maskLayer)) {
        loopSound("scrab.mp3");
        strokeCover();
    }
    state_.productTouched = true;
    placeWindow(tip, tipAt);
    placeWindow(brush, at);
}

void makeovertheam::hopHome(TIVImage* brush, float x, float y) {
    const vx::Vec2 home = design(x, y);
    if (brush) brush->applyAction(TIVJumpTo::applyJump(0.4f, home.x, home.y, 100 * sy_, 1));
}

// The rule of the three showers that rinse `maskLayer`: true while the head is over it.
bool makeovertheam::rinseMask(const vx::Vec2& at, TIVImage* head, const char* image, int& counter, int& gate,
                              int step, bool raise, TIVImage* alsoFaded) {
    changeImage(head, image);
    placeWindow(head, at);
    sprayAt(at);
    loopSound("Shower.mp3");
    if (raise) reorder(head, 550);
    if (state_.productTouched) {
        counter = 255;
        state_.productTouched = false;
    }
    if (!overlaps(head, maskLayer)) return false;
    if (counter == 1) {
        if (gate == 1) {
            state_.stepDone[step] = true;
            playStarBurst();
            gate = 2;
        }
    } else if (counter > 0) {
        setAlpha(maskLayer, static_cast<float>(counter));
        setAlpha(alsoFaded, static_cast<float>(counter));
        counter -= 2;
    }
    return true;
}

// Taking the bowl stops its brush hopping home; letting it go sends the brush hopping home.
void makeovertheam::pickMaskBowl(const vx::Vec2&) {
    if (TIVImage* brush = tool(ToolMaskBrush)) brush->stopAllActions();
}

void makeovertheam::releaseMaskBowl() {
    hopHome(tool(ToolMaskBrush), 300, 70);
}

// A brush still hopping home from its bowl stays in the finger from now on.
void makeovertheam::pickMaskBrush(const vx::Vec2&) {
    if (TIVImage* brush = tool(ToolMaskBrush)) brush->stopAllActions();
    freshMask("Bauty-mask1.png");
    state_.mask.maskGate = 1;
}

void makeovertheam::moveMaskBrush(const vx::Vec2& at) {
    paint(at, tool(ToolMaskBrush), maskBrushTip, at);
}

void makeovertheam::releaseMaskBrush() {
    placeDesign(maskBrushTip, 300, 80);
    TIVSound::stopAllEffects();
}

void makeovertheam::moveMaskShower(const vx::Vec2& at) {
    MaskState& st = state_.mask;
    rinseMask(at, tool(ToolMaskShower), "Water-Shower3.png", st.maskRinse, st.maskGate, 3, false, nullptr);
}

void makeovertheam::pickCreamBowl(const vx::Vec2&) {
    if (TIVImage* brush = tool(ToolCreamBrush)) brush->stopAllActions();
}

void makeovertheam::releaseCreamBowl() {
    hopHome(tool(ToolCreamBrush), 350, 80);
}

void makeovertheam::pickCreamBrush(const vx::Vec2&) {
    if (TIVImage* brush = tool(ToolCreamBrush)) brush->stopAllActions();
    freshMask("Cream1.png");
    state_.cream.creamGate = 1;
}

void makeovertheam::moveCreamBrush(const vx::Vec2& at) {
    paint(at, tool(ToolCreamBrush), creamBrushTip, at);
}

void makeovertheam::releaseCreamBrush() {
    TIVSound::stopAllEffects();
    placeDesign(creamBrushTip, 350, 80);
    reorder(tool(ToolCreamBrush), 10);
}

// The head goes over the brush, which lies over it while both are home.
void makeovertheam::pickCreamShower(const vx::Vec2&) {
    reorder(tool(ToolCreamBrush), 10);
    reorder(tool(ToolCreamShower), 1000);
}

void makeovertheam::moveCreamShower(const vx::Vec2& at) {
    CreamState& st = state_.cream;
    rinseMask(at, tool(ToolCreamShower), "Water-Shower4.png", st.creamRinse, st.creamGate, 4, true, nullptr);
}

void makeovertheam::pickHoneyBrush(const vx::Vec2&) {
    freshMask("Honey-Lema1.png");
    state_.honey.honeyGate = 1;
}

// The honey brush's tip rides 20 window units left of the finger.
void makeovertheam::moveHoneyBrush(const vx::Vec2& at) {
    paint(at, tool(ToolHoneyBrush), honeyBrushTip, vx::Vec2(at.x - 20, at.y));
}

void makeovertheam::releaseHoneyBrush() {
    TIVSound::stopAllEffects();
    placeDesign(honeyBrushTip, 150, 50);
}

// Also fades the face's dark layer, and starts the cucumber timer once per arming.
void makeovertheam::moveHoneyShower(const vx::Vec2& at) {
    HoneyState& st = state_.honey;
    const bool over = rinseMask(at, tool(ToolHoneyShower), "Water-Shower4.png", st.honeyRinse, st.honeyGate,
                                5, true, faceBlackag);
    if (over && state_.slices.cucumberTimerIdle == 0) {
        TIVTimer::TIVScheduleOnce(this, vx_schedule_selector(makeovertheam::cucu), 2.0f);
        state_.slices.cucumberTimerIdle = 1;
    }
}

// 2 s after the honey rinse starts the slices slide off the eyes for 1 s; 1 s later they are back
// on the plate.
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
    state_.slices.leftSliceUsed = false;
    state_.slices.rightSliceUsed = false;
    TIVTimer::TIVUnschedule(this, vx_schedule_selector(makeovertheam::lemondemo));
}

// --- Page 6: steamer, pimple remover, mark remover

void makeovertheam::moveSteamer(const vx::Vec2& at) {
    SteamerState& st = state_.steamer;
    loopSound("steam.mp3");
    st.spotLevel = alphaOf(faceDot);
    placeWindow(steamPuff, vx::Vec2(at.x - 100 * sx_, at.y + 50 * sy_));
    if (st.spotLevel == 0 || st.spotLevel == 1) {
        setAlpha(faceDot, 0);
        if (st.steamGate == 1) {
            state_.stepDone[6] = true;
            playStarBurst();
            st.steamGate = 2;
        }
    } else {
        st.spotLevel -= 2;
        setAlpha(faceDot, static_cast<float>(st.spotLevel));
    }
    placeWindow(tool(ToolSteamer), at);
}

void makeovertheam::releaseSteamer() {
    placeDesign(steamPuff, 13000, 13000);
    TIVSound::stopAllEffects();
}

// The face tools click when taken.
void makeovertheam::pickClick(const vx::Vec2&) {
    playToolSound("item_selection_3.mp3");
}

void makeovertheam::movePimpleRemover(const vx::Vec2& at) {
    int& gate = state_.pimpleRemover.pimpleGate;
    placeWindow(tool(ToolPimpleRemover), at);
    placeWindow(pimpleTip, vx::Vec2(at.x - 95 * sx_, at.y + 30 * sy_));
    for (int i = 0; i < 9; ++i) {
        if (overlaps(pimples[i], pimpleTip)) {
            setAlpha(pimples[i], 0);
            if (pimples[i]) pimples[i]->applyTag(100 + i);
        }
        // The ninth pimple is not needed.
        bool firstEightGone = true;
        for (int k = 0; k < 8; ++k)
            if (alphaOf(pimples[k]) != 0) firstEightGone = false;
        if (firstEightGone && gate == 1) {
            state_.stepDone[7] = true;
            playStarBurst();
            gate = 0;
        }
    }
}

void makeovertheam::releasePimpleRemover() {
    placeDesign(pimpleTip, 280, 100);
}

void makeovertheam::moveDotRemover(const vx::Vec2& at) {
    int& gate = state_.dotRemover.dotGate;
    placeWindow(tool(ToolDotRemover), at);
    placeWindow(dotTip, vx::Vec2(at.x - 30 * sx_, at.y + 20 * sy_));
    for (int i = 0; i < 9; ++i) {
        // A mark goes only after its pimple went (tag 100 + i).
        if (pimples[i] && pimples[i]->fetchTag() == 100 + i && overlaps(dotTip, pimpleMarks[i]))
            setAlpha(pimpleMarks[i], 0);
        bool firstEightGone = true;
        for (int k = 0; k < 8; ++k)
            if (alphaOf(pimpleMarks[k]) != 0) firstEightGone = false;
        if (firstEightGone && gate == 1) {
            state_.stepDone[8] = true;
            playStarBurst();
            gate = 0;
        }
    }
}

void makeovertheam::releaseDotRemover() {
    placeDesign(dotTip, 480, 100);
}

// --- Page 7: the cucumber slices

// Slice 0 (left) and 1 (right) work alike; each tries its own eye first.
void makeovertheam::carrySlice(int slice, const vx::Vec2& at) {
    SliceState& st = state_.slices;
    TIVImage* plate = plateSlices[slice];
    bool& used = slice == 0 ? st.leftSliceUsed : st.rightSliceUsed;
    TIVImage* ownEye = eyeTargets[slice];
    TIVImage* otherEye = eyeTargets[1 - slice];
    TIVImage* ownFace = faceSlices[slice];
    TIVImage* otherFace = faceSlices[1 - slice];

    st.cucumberTimerIdle = 0;
    if (!holds(plate, at)) return;
    if (st.sliceSettled == 0) liftSlice(slice, at);
    if (!holds(sliceCarrier, at) && !holds(sliceCarrierSpare, at)) return;
    setShown(sliceCarrier, true);
    if (st.sliceSettled == 0) placeWindow(sliceCarrier, at);
    setShown(plate, false);

    if (overlaps(plate, ownEye)) {
        setShown(ownFace, true);
        setShown(sliceCarrier, false);
        used = true;
        st.sliceSettled = 1;
        return;
    }
    if (overlaps(plate, otherEye)) {
        setShown(otherFace, true);
        setShown(sliceCarrier, false);
        used = true;
        st.sliceSettled = 1;
    }
}

// The slice in the finger: the plate slice (whose box is what lands on an eye) goes under the
// finger, hidden, and the carrier that draws it goes with it. So the slice shows under the finger
// from the moment it is taken, however far each move goes: left to its own small box, the carrier
// would only be found by a finger that happened to cross it.
void makeovertheam::liftSlice(int slice, const vx::Vec2& at) {
    placeWindow(plateSlices[slice], at);
    setShown(plateSlices[slice], false);
    placeWindow(sliceCarrier, at);
    setShown(sliceCarrier, true);
}

// A slice that lies on an eye stays off the plate until it comes back.
void makeovertheam::returnSlice(int slice) {
    TIVImage* plate = plateSlices[slice];
    changeImage(plate, slice == 0 ? "cucumber-1.png" : "cucumber-2.png");
    placeDesign(plate, 480, 80);
    placeDesign(sliceCarrier, 400, 100);
    setShown(sliceCarrier, false);
    SliceState& st = state_.slices;
    st.sliceSettled = 0;
    if (!(slice == 0 ? st.leftSliceUsed : st.rightSliceUsed)) setShown(plate, true);
}

// Taken where the finger lands on the plate, so the first move carries it on. The carrier comes
// over the strip (same z, drawn after it): under the plate picture it would vanish there.
void makeovertheam::pickSlice(int slice, const vx::Vec2& at) {
    pickClick(at);
    reorder(sliceCarrier, 7);
    // Taken at the plate slice's size, it grows to the eye's while it comes up to the face.
    if (carriedSlice) {
        carriedSlice->stopAllActions();
        carriedSlice->setScale(kPlateSliceShare);
        carriedSlice->applyAction(TIVScaleTo::applyScale(kSliceGrowSeconds, 1));
    }
    if (holds(plateSlices[slice], at)) liftSlice(slice, at);
}

void makeovertheam::pickLeftSlice(const vx::Vec2& at) {
    pickSlice(0, at);
}

void makeovertheam::pickRightSlice(const vx::Vec2& at) {
    pickSlice(1, at);
}

void makeovertheam::moveLeftSlice(const vx::Vec2& at) {
    carrySlice(0, at);
}

void makeovertheam::releaseLeftSlice() {
    returnSlice(0);
}

void makeovertheam::moveRightSlice(const vx::Vec2& at) {
    carrySlice(1, at);
}

void makeovertheam::releaseRightSlice() {
    returnSlice(1);
}

// --- Page 8: eyebrow remover and shade stick, which turn while held

void makeovertheam::moveEyebrowRemover(const vx::Vec2& at) {
    EyebrowRemoverState& st = state_.eyebrowRemover;
    TIVImage* remover = tool(ToolEyebrowRemover);
    placeWindow(remover, at);
    placeWindow(browTip, vx::Vec2(at.x - 10 * sx_, at.y + 100 * sy_));
    changeImage(remover, "eyebrow-remover-animation-1.png");
    if (st.browToolTurned == 0) {
        turnTool(remover, st.browTurnEnd, 90);
        st.browToolTurned = 1;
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
    if (allGone && st.browGate == 1) {
        state_.stepDone[9] = true;
        playStarBurst();
        st.browGate = 0;
    }
}

// Relative turns: 90 on the first move, 270 here, so it ends upright.
void makeovertheam::releaseEyebrowRemover() {
    EyebrowRemoverState& st = state_.eyebrowRemover;
    if (st.browToolTurned == 1) turnTool(tool(ToolEyebrowRemover), st.browTurnEnd, 270);
    placeDesign(browTip, 450, 70);
    st.browToolTurned = 0;
}

void makeovertheam::moveShadeStick(const vx::Vec2& at) {
    ShadeStickState& st = state_.shadeStick;
    TIVImage* stick = tool(ToolShadeStick);
    placeWindow(stick, at);
    placeWindow(shadeTip, vx::Vec2(at.x, at.y + 80 * sy_));
    if (st.shadeToolTurned == 0) {
        turnTool(stick, st.shadeTurnEnd, 90);
        st.leftShadeLevel = alphaOf(leftShade);
        st.rightShadeLevel = alphaOf(rightShade);
        st.shadeToolTurned = 1;
    }

    struct Side {
        TIVImage* shade;
        int& level;
        int& fading;
        int& gate;
        int step;
    };
    Side sides[2] = {{leftShade, st.leftShadeLevel, st.leftShadeFading, st.leftShadeGate, 10},
                     {rightShade, st.rightShadeLevel, st.rightShadeFading, st.rightShadeGate, 11}};
    for (Side& side : sides) {
        if (!overlaps(shadeTip, side.shade)) continue;
        if (side.level == 5) {
            setAlpha(side.shade, 0);
            side.fading = 0;
            if (side.gate == 1) {
                state_.stepDone[side.step] = true;
                playStarBurst();
                side.gate = 0;
            }
        } else if (side.level >= 0 && side.fading == 1) {
            setAlpha(side.shade, static_cast<float>(side.level));
            side.level -= 25;
        }
    }
}

void makeovertheam::releaseShadeStick() {
    ShadeStickState& st = state_.shadeStick;
    if (st.shadeToolTurned == 1) turnTool(tool(ToolShadeStick), st.shadeTurnEnd, 270);
    placeDesign(shadeTip, 70, 70);
    st.shadeToolTurned = 0;
}
