// The salon's touch handlers. Touch began stores the point, pages the strip with the arrows (with
// the side effects of leaving a page) and picks up the tool under the finger on the page shown;
// touch moved lets the held tool act; touch ended lets it go, back to its home on its page. What
// each tool does on top of the shared steps is its row's own step (makeovertheam_tools.cpp), given
// the point of the touch it acts on.
#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVLayer.h"
#include "TIVMoveTo.h"
#include "TIVRotateTo.h"
#include "TIVSound.h"
#include "engine/input/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "makeovertheam.h"

// The design point the first touch of the set carries (window coordinates), kept as the last
// touch's point.
vx::Vec2 makeovertheam::storeTouch(const std::vector<vx::Touch*>& touches) {
    touchPoint_ = touches.front()->getLocation();
    return touchPoint_;
}

void makeovertheam::ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    const vx::Vec2 at = storeTouch(touches);
    // A brush stroke starts where the finger lands.
    placeWindow(eraser, at);
    state_.strokeFrom = state_.strokeTo = eraser ? eraser->getPosition() : at;

    if (holds(nextArrow, at)) pageForward();
    if (holds(prevArrow, at)) pageBack();

    if (!toolStrip || !toolStrip->boundingBox().containsPoint(at)) return;
    // Page 8's tools lie under the buttons' column: they go away as soon as the strip is touched.
    if (state_.currentPage == 8) setButtonsShown(false);

    const SalonTool picked = toolUnder(at);
    if (picked != ToolNone) pickUp(picked, at);
}

// A new slide replaces one still running (the 1.5 s entrance included), so the strip always ends
// on the page `currentPage` names.
void makeovertheam::slideStrip(float designX) {
    if (!toolStrip) return;
    toolStrip->stopAllActions();
    toolStrip->applyAction(TIVMoveTo::applyMove(0.2f, designX * sx_, 0));
}

void makeovertheam::pageForward() {
    SalonToolState& st = state_;
    switch (st.currentPage) {
        case 1:
            slideStrip(-768);
            placeDesign(prevArrow, 100, 300);
            for (int i = 0; i < 10; ++i) {
                setAlpha(foamSpots[i], 0);
                st.shampoo.foamLevels[i] = 0;
            }
            changeImage(hairImage, "wash-hair.png");
            break;
        case 2:
            slideStrip(-1536);
            setAlpha(conditionerFoam, 0);
            st.conditioner.conditionerLevel = 0;
            changeImage(hairImage, "wash-hair.png");
            st.conditioner.conditionerGate = 2;
            st.shampoo.shampooGate = 2;
            break;
        case 3:
            slideStrip(-2304);
            changeImage(hairImage, "towel-hair.png");
            break;
        case 4:
            slideStrip(-3072);
            reset();
            st.mask.maskGate = 2;
            break;
        case 5:
            slideStrip(-3840);
            reset();
            st.cream.creamGate = 2;
            break;
        case 6:
            slideStrip(-4608);
            for (TIVImage* slice : plateSlices) {
                setShown(slice, true);
                placeDesign(slice, 480, 80);
            }
            break;
        case 7:
            slideStrip(-5376);
            reset();
            setShown(faceSlices[0], false);
            setShown(faceSlices[1], false);
            st.slices.leftSliceUsed = false;
            st.slices.rightSliceUsed = false;
            st.honey.honeyGate = 2;
            placeWindow(nextArrow, vx::Vec2(2000, 20000));
            break;
        default:
            slideStrip(-5376);
            return;  // stays on page 8
    }
    ++st.currentPage;
}

void makeovertheam::pageBack() {
    SalonToolState& st = state_;
    switch (st.currentPage) {
        case 1:
            slideStrip(0);
            for (int i = 0; i < 10; ++i) {
                setAlpha(foamSpots[i], 0);
                st.shampoo.foamLevels[i] = 0;
            }
            return;  // stays on page 1
        case 2:
            slideStrip(0);
            placeWindow(prevArrow, vx::Vec2(20000, 20000));
            changeImage(hairImage, "wash-hair.png");
            setAlpha(conditionerFoam, 0);
            st.conditioner.conditionerGate = 2;
            st.shampoo.shampooGate = 2;
            st.conditioner.conditionerLevel = 0;
            break;
        case 3:
            slideStrip(-768);
            changeImage(hairImage, "wash-hair.png");
            break;
        case 4:
            slideStrip(-1536);
            changeImage(hairImage, "wash-hair.png");
            reset();
            st.mask.maskGate = 2;
            break;
        case 5:
            slideStrip(-2304);
            reset();
            st.cream.creamGate = 2;
            break;
        case 6:
            slideStrip(-3072);
            break;
        case 7:
            slideStrip(-3840);
            reset();
            setShown(faceSlices[0], false);
            setShown(faceSlices[1], false);
            st.honey.honeyGate = 2;
            st.slices.leftSliceUsed = false;
            st.slices.rightSliceUsed = false;
            break;
        default:
            slideStrip(-4608);
            placeDesign(nextArrow, 700, 300);
            for (TIVImage* slice : plateSlices) {
                setShown(slice, true);
                placeDesign(slice, 480, 80);
            }
            break;
    }
    --st.currentPage;
}

// Boxes are taken in the page's own space, which is window space while the page is shown; hidden
// markers count like visible pictures.
SalonTool makeovertheam::toolUnder(const vx::Vec2& p) const {
    const ToolRow* picked = nullptr;
    for (const ToolRow& row : toolTable())
        if (row.page == state_.currentPage && holds(tool(row.tool), p) &&
            (!picked || row.pickOrder < picked->pickOrder))
            picked = &row;
    return picked ? picked->tool : ToolNone;
}

// One tool is held at a time. One still held when another is taken (carried by another finger, or
// left where a cancelled touch dropped it) is let go first, as a touch end would: no later touch
// end could bring it home once `activeTool` names the new one.
void makeovertheam::pickUp(SalonTool t, const vx::Vec2& at) {
    if (state_.toolHeld == 1) releaseTool(static_cast<SalonTool>(state_.activeTool));
    setButtonsShown(false);
    reorder(tool(t), 550);
    state_.activeTool = t;
    state_.toolHeld = 1;
    const ToolRow* row = toolRow(t);
    if (row && row->pick) (this->*row->pick)(at);
}

void makeovertheam::ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    const vx::Vec2 at = storeTouch(touches);
    state_.strokeTo = at;
    if (state_.toolHeld != 1) return;
    const ToolRow* row = toolRow(state_.activeTool);
    if (row && row->move) (this->*row->move)(at);
}

// A cancelled touch is deliberately not handled: a held tool stays where the finger left it until
// a later touch ends (or takes another tool). Any touch's end lets the held tool go, whichever
// finger carried it.
void makeovertheam::ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    storeTouch(touches);
    setButtonsShown(true);
    if (state_.toolHeld != 1) return;
    releaseTool(static_cast<SalonTool>(state_.activeTool));
}

// The tool goes straight back to its home on its page, showing its rest picture, then does what
// its own release adds. Home points are the tools' places from their first release on; a few
// differ from the points they were built at.
void makeovertheam::releaseTool(SalonTool t) {
    state_.toolHeld = 0;
    const ToolRow* row = toolRow(t);
    if (!row) return;
    if (row->releaseHome) placeDesign(tool(t), row->releaseHome->x, row->releaseHome->y);
    if (row->restImage) changeImage(tool(t), row->restImage);
    if (row->release) (this->*row->release)();
    if (row->rearmsSound) state_.loopSoundArmed = 1;
}

// --- Shared operations of the tools

// Starts the tool's looping sound once per hold; the release stops it.
void makeovertheam::loopSound(const char* file) {
    if (state_.loopSoundArmed != 1) return;
    if (tempsound != 1) TIVSound::playEffect(file, true);
    state_.loopSoundArmed = 2;
}

void makeovertheam::sprayAt(const vx::Vec2& at) {
    placeWindow(showerSpray, vx::Vec2(at.x - 50 * sx_, at.y + 80 * sy_));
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
