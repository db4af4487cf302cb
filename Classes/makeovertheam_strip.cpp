// The salon on touch began: the stroke start, the strip arrows with the side effects of leaving a
// page, and picking up the tool under the finger on the page shown.
#include "GameGlobals.h"
#include "TIVImage.h"
#include "TIVLayer.h"
#include "TIVMoveTo.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "makeovertheam.h"

namespace {

// Pick-up order within each page: the first tool whose box holds the touch is taken.
struct PickUp {
    int page;
    SalonTool tool;
};
// clang-format off
constexpr PickUp kPickUpOrder[] = {
    {1, ToolShampooShower},  {1, ToolShampoo},
    {2, ToolConditioner},    {2, ToolConditionerShower},
    {3, ToolDryer},          {3, ToolTowel},
    {4, ToolMaskBrush},      {4, ToolMaskShower},    {4, ToolMaskBowl},
    {5, ToolCreamBrush},     {5, ToolCreamShower},   {5, ToolCreamBowl},
    {6, ToolSteamer},        {6, ToolPimpleRemover}, {6, ToolDotRemover},
    {7, ToolHoneyShower},    {7, ToolHoneyBrush},    {7, ToolLeftSlice},   {7, ToolRightSlice},
    {8, ToolEyebrowRemover}, {8, ToolShadeStick},
};
// clang-format on

}  // namespace

void makeovertheam::ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event*) {
    if (touches.empty()) return;
    touchPoint = vx::Director::instance().convertToGL(touches.front()->getLocationInView());
    // A brush stroke starts where the finger lands.
    placeWindow(eraser, touchPoint);
    strokeFrom = strokeTo = eraser ? eraser->getPosition() : touchPoint;

    if (holds(nextArrow, touchPoint)) pageForward();
    if (holds(prevArrow, touchPoint)) pageBack();

    if (!toolStrip || !toolStrip->boundingBox().containsPoint(touchPoint)) return;
    // Page 8's tools lie under the buttons' column: they go away as soon as the strip is touched.
    if (currentPage == 8) setButtonsShown(false);

    const SalonTool picked = toolUnder(touchPoint);
    if (picked != ToolNone) pickUp(picked);
}

// A new slide replaces one still running (the 1.5 s entrance included), so the strip always ends
// on the page currentPage names.
void makeovertheam::slideStrip(float designX) {
    if (!toolStrip) return;
    toolStrip->stopAllActions();
    toolStrip->applyAction(TIVMoveTo::applyMove(0.2f, designX * sx_, 0));
}

void makeovertheam::pageForward() {
    switch (currentPage) {
        case 1:
            slideStrip(-768);
            placeDesign(prevArrow, 100, 300);
            for (int i = 0; i < 10; ++i) {
                setAlpha(foamSpots[i], 0);
                foamLevels[i] = 0;
            }
            changeImage(hairImage, "wash-hair.png");
            break;
        case 2:
            slideStrip(-1536);
            setAlpha(conditionerFoam, 0);
            conditionerLevel = 0;
            changeImage(hairImage, "wash-hair.png");
            conditionerGate = 2;
            shampooGate = 2;
            break;
        case 3:
            slideStrip(-2304);
            changeImage(hairImage, "towel-hair.png");
            break;
        case 4:
            slideStrip(-3072);
            reset();
            maskGate = 2;
            break;
        case 5:
            slideStrip(-3840);
            reset();
            creamGate = 2;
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
            leftSliceUsed = false;
            rightSliceUsed = false;
            honeyGate = 2;
            placeWindow(nextArrow, vx::Vec2(2000, 20000));
            break;
        default:
            slideStrip(-5376);
            return;  // stays on page 8
    }
    ++currentPage;
}

void makeovertheam::pageBack() {
    switch (currentPage) {
        case 1:
            slideStrip(0);
            for (int i = 0; i < 10; ++i) {
                setAlpha(foamSpots[i], 0);
                foamLevels[i] = 0;
            }
            return;  // stays on page 1
        case 2:
            slideStrip(0);
            placeWindow(prevArrow, vx::Vec2(20000, 20000));
            changeImage(hairImage, "wash-hair.png");
            setAlpha(conditionerFoam, 0);
            conditionerGate = 2;
            shampooGate = 2;
            conditionerLevel = 0;
            break;
        case 3:
            slideStrip(-768);
            changeImage(hairImage, "wash-hair.png");
            break;
        case 4:
            slideStrip(-1536);
            changeImage(hairImage, "wash-hair.png");
            reset();
            maskGate = 2;
            break;
        case 5:
            slideStrip(-2304);
            reset();
            creamGate = 2;
            break;
        case 6:
            slideStrip(-3072);
            break;
        case 7:
            slideStrip(-3840);
            reset();
            setShown(faceSlices[0], false);
            setShown(faceSlices[1], false);
            honeyGate = 2;
            leftSliceUsed = false;
            rightSliceUsed = false;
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
    --currentPage;
}

// Boxes are taken in the page's own space, which is window space while the page is shown; hidden
// markers count like visible pictures.
SalonTool makeovertheam::toolUnder(const vx::Vec2& p) const {
    for (const PickUp& entry : kPickUpOrder) {
        if (entry.page != currentPage) continue;
        if (holds(tool(entry.tool), p)) return entry.tool;
    }
    return ToolNone;
}

void makeovertheam::pickUp(SalonTool t) {
    setButtonsShown(false);
    reorder(tool(t), 550);
    activeTool = t;
    toolHeld = 1;

    switch (t) {
        // A brush still hopping home from its bowl stays in the finger from now on.
        case ToolMaskBrush:
            if (TIVImage* brush = tool(t)) brush->stopAllActions();
            setAlpha(maskLayer, 255);
            changeImage(maskLayer, "Bauty-mask1.png");
            reset();
            maskGate = 1;
            break;
        case ToolMaskBowl:
            if (TIVImage* brush = tool(ToolMaskBrush)) brush->stopAllActions();
            break;
        case ToolCreamBrush:
            if (TIVImage* brush = tool(t)) brush->stopAllActions();
            setAlpha(maskLayer, 255);
            changeImage(maskLayer, "Cream1.png");
            reset();
            creamGate = 1;
            break;
        case ToolCreamShower:
            reorder(tool(ToolCreamBrush), 10);
            reorder(tool(ToolCreamShower), 1000);
            break;
        case ToolCreamBowl:
            if (TIVImage* brush = tool(ToolCreamBrush)) brush->stopAllActions();
            break;
        case ToolHoneyBrush:
            setAlpha(maskLayer, 255);
            changeImage(maskLayer, "Honey-Lema1.png");
            reset();
            honeyGate = 1;
            break;
        case ToolPimpleRemover:
        case ToolDotRemover:
        case ToolLeftSlice:
        case ToolRightSlice:
        case ToolEyebrowRemover:
        case ToolShadeStick:
            playToolSound("item_selection_3.mp3");
            break;
        default:
            break;
    }
}
