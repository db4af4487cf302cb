#pragma once
// The makeover salon: the chosen girl over the salon background, the blemishes laid over her face
// and a strip of eight tool pages along the bottom. A tool dragged from the shown page onto the
// girl treats her; eleven treatment steps complete the salon, after which the next button pulses
// and opens the wardrobe.
//
// The scene is split over a few files, all of this one class: makeovertheam.cpp (build, snapshot
// and erase, buttons, completion), makeovertheam_touch.cpp (the touch handlers: strip paging, and
// picking up, moving and letting go of whichever tool is held), makeovertheam_tools.cpp (the
// tool table: one row per tool with its page, picture and points and its own pick-up, move and
// release steps, each tool's steps together, and the timed steps its tools start) and
// makeovertheam_hint.cpp (what the ghost hand shows). What the tools keep between touches, each
// tool's gates, levels and counters in a group of its own, is SalonToolState.
//
// Positions are design points (DesignSpace); a tool's home point is in its page's own space, which
// matches window space while that page is shown.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "HintPlan.h"
#include "LookSubject.h"
#include "SalonTool.h"
#include "SalonToolState.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace vx {
class Menu;
class MenuItemImage;
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace vx
class TIVButton;
class TIVButtonImage;
class TIVImage;
class TIVLayer;

class makeovertheam : public vx::Layer, public LookSubject {
  public:
    static vx::Scene* scene();
    // The pictures the build loads for girl 1-4; for 0, with all four girls' own, which the girl
    // selection has decoded while the player chooses.
    static std::vector<std::string> pictureFiles(int girl);
    static makeovertheam* create();
    ~makeovertheam() override;
    bool init() override;

    void ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void keyBackClicked() override;
    // Once the salon is in, the wardrobe's pictures are decoded in the background, so the next
    // button's tap builds it without decoding; leaving drops what was not taken.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Re-takes the snapshot the brushes erase: the cover becomes opaque black with the background
    // and the girl drawn into it, hiding `maskLayer` completely.
    void reset();

    // Buttons and timers.
    void method_level(vx::Ref* sender);
    void onclicknext(vx::Ref* sender);
    void onclickhome2(vx::Ref* sender);  // the home badge: does nothing
    void method_zoom_in_zoom_out(float dt);

    // The camera (LookCamera): shown once the treatment is complete; the photo shows the girl,
    // her hair and face layers and the masks as the reveal cover shows them, without the salon.
    bool lookReady() const override { return lookComplete_; }
    void drawLook(LookPhoto& photo) override;
    void towelchange(float dt);
    void cucu(float dt);
    void lemondemo(float dt);

    // The host-driven layer scale pair (no flow calls them).
    void ScaleMyView_Init();
    void ScaleMyView();

    // Part of the class's interface; nothing calls them and they do nothing.
    void buttycream();
    void buttybrush();
    void conditioner();
    void creambrush();
    void cream();
    void cucumberdish();
    void cucumber1();
    void cucumber2();
    void honeycream();
    void honeycreambrush();
    void sampoo();
    void shower();
    void dotremover();
    void dotremovermain();
    void pimpalremover();
    void steamer();
    void towel();
    void dryer();
    void eyebroremover();
    void showerparti();
    void onclickshare(vx::Ref* sender);

    // The tool node of a number (the slices' nodes are their grab zones), or null.
    TIVImage* tool(SalonTool t) const { return t > ToolNone && t < kSalonToolCount ? tools[t] : nullptr; }

    // --- What the hint reads (makeovertheam_hint.cpp)
    int shownPage() const { return state_.currentPage; }
    bool stepIsDone(int step) const { return step >= 0 && step < 15 && state_.stepDone[step]; }
    bool holdsTool() const { return state_.toolHeld == 1; }
    // The completion has fired (it clears the step flags as it does).
    bool treatmentDone() const { return phaseBurst_ != nullptr; }
    // The next thing to do: on the shown page, the first tool whose step is not done, glided from
    // its strip place to where it acts on the girl; a page with nothing left: the arrow towards a
    // page with something left; everything done: the next button.
    HintPlan hintPlan() const;

    // --- State
    // The tools' gates, levels and counters and the hold (SalonToolState.h). Only touches change
    // it in the game; tests set a state up through the second form.
    const SalonToolState& state() const { return state_; }
    SalonToolState& state() { return state_; }
    // Where the last touch was, window coordinates. The steps never read it: each is given the
    // point it acts at.
    vx::Vec2 touchPoint() const { return touchPoint_; }
    // The last star burst, and the completion's burst, while alive.
    vx::ParticleSystem* starBurst() const { return starBurst_.get(); }
    vx::ParticleSystem* phaseBurst() const { return phaseBurst_.get(); }

    // --- Nodes (plain references into the scene's tree)
    TIVImage* tools[kSalonToolCount] = {};
    TIVImage* background = nullptr;
    TIVImage* girlImage = nullptr;
    TIVImage* faceBlackag = nullptr;
    TIVImage* faceDot = nullptr;
    TIVImage* leftShade = nullptr;
    TIVImage* rightShade = nullptr;
    TIVImage* hairImage = nullptr;
    TIVImage* pimpleMarks[9] = {};
    TIVImage* pimples[9] = {};
    TIVImage* productsPanel = nullptr;
    TIVImage* foamSpots[10] = {};
    TIVImage* maskLayer = nullptr;
    TIVImage* browStrands[19] = {};  // upper left 1-6, lower left 1-4, upper right 1-5, lower right 1-4
    TIVImage* faceSlices[2] = {};
    TIVImage* eyeTargets[2] = {};
    TIVImage* sliceCarrier = nullptr;
    TIVImage* sliceCarrierSpare = nullptr;
    TIVImage* carriedSlice = nullptr;  // the slice the carrier shows, a child of it
    TIVImage* dryTarget = nullptr;
    TIVImage* conditionerFoam = nullptr;
    vx::ParticleSystem* showerSpray = nullptr;
    TIVLayer* toolStrip = nullptr;
    TIVLayer* stripPages[8] = {};
    TIVImage* honeyBowl = nullptr;      // page 7 picture
    TIVImage* cucumberPlate = nullptr;  // page 7 picture
    TIVImage* plateSlices[2] = {};
    TIVImage* maskBrushTip = nullptr;
    TIVImage* creamBrushTip = nullptr;
    TIVImage* pimpleTip = nullptr;
    TIVImage* dotTip = nullptr;
    TIVImage* honeyBrushTip = nullptr;
    TIVImage* sliceGrabs[2] = {};
    TIVImage* shadeTip = nullptr;
    TIVImage* browTip = nullptr;
    vx::ParticleSystem* dryerBlow = nullptr;
    vx::ParticleSystem* steamPuff = nullptr;
    vx::Sprite* eraser = nullptr;
    vx::RenderTexture* revealCover = nullptr;
    TIVImage* nextArrow = nullptr;
    TIVImage* prevArrow = nullptr;
    vx::MenuItemImage* levelButton = nullptr;
    vx::Menu* levelMenu = nullptr;
    TIVButtonImage* nextButton = nullptr;
    TIVButton* nextMenu = nullptr;
    TIVButtonImage* homeBadge = nullptr;
    TIVButton* homeMenu = nullptr;

  private:
    // One tool's facts, in its row of the tool table (makeovertheam_tools.cpp). Picking it up,
    // moving it and letting it go each run the shared part (in makeovertheam_touch.cpp) and then
    // the row's own step. Taking and moving act where the finger is, given as `at` (window space,
    // which is the page's space while the page is shown); letting go needs no point.
    using Act = void (makeovertheam::*)(const vx::Vec2& at);
    using Step = void (makeovertheam::*)();
    struct ToolRow {
        SalonTool tool;
        const char* name;   // the node's name
        int page;           // 1-8
        int pickOrder;      // tested on its page before the rows with a higher number
        const char* image;  // null: a grab zone, a hidden marker over a picture of the page
        vx::Vec2 home;      // where it is built, a design point on its page
        int z;              // on its page
        std::optional<vx::Vec2> releaseHome = std::nullopt;  // where every release puts it; none: it stays
        const char* restImage = nullptr;  // shown again when it is let go; null: the picture stays
        bool rearmsSound = true;          // letting go lets the next hold start a looping sound
        Act pick = nullptr;               // after it is taken (buttons hidden, z 550, held)
        Act move = nullptr;               // each move while it is held
        Step release = nullptr;           // after it is home showing its rest picture
        // For the hint: the treatment steps the tool works towards (stepDone indices, 0 for none),
        // and where on the girl it acts now; that gives null while the tool has nothing to do
        // there (a shower before its product is on).
        int steps[2] = {};
        const vx::Node* (makeovertheam::*actsOn)() const = nullptr;
    };
    static std::span<const ToolRow> toolTable();
    static const ToolRow* toolRow(int tool);  // null for a number with no tool

    // Build steps.
    void buildFace();
    void buildStrip();
    void buildButtons();
    void buildCover();

    // Paging, and taking and letting go of whichever tool (makeovertheam_touch.cpp).
    vx::Vec2 storeTouch(const std::vector<vx::Touch*>& touches);
    void pageForward();
    void pageBack();
    void slideStrip(float designX);
    SalonTool toolUnder(const vx::Vec2& p) const;
    void pickUp(SalonTool t, const vx::Vec2& at);
    void releaseTool(SalonTool t);

    // The tools' own steps, in the table's order.
    void moveShampoo(const vx::Vec2& at);
    void releaseShampoo();
    void moveShampooShower(const vx::Vec2& at);
    void releaseShower();  // every shower head
    void moveConditioner(const vx::Vec2& at);
    void releaseConditioner();
    void moveConditionerShower(const vx::Vec2& at);
    void moveDryer(const vx::Vec2& at);
    void releaseDryer();
    void moveTowel(const vx::Vec2& at);
    void pickMaskBowl(const vx::Vec2& at);
    void releaseMaskBowl();
    void pickMaskBrush(const vx::Vec2& at);
    void moveMaskBrush(const vx::Vec2& at);
    void releaseMaskBrush();
    void moveMaskShower(const vx::Vec2& at);
    void pickCreamBowl(const vx::Vec2& at);
    void releaseCreamBowl();
    void pickCreamBrush(const vx::Vec2& at);
    void moveCreamBrush(const vx::Vec2& at);
    void releaseCreamBrush();
    void pickCreamShower(const vx::Vec2& at);
    void moveCreamShower(const vx::Vec2& at);
    void moveSteamer(const vx::Vec2& at);
    void releaseSteamer();
    void pickClick(const vx::Vec2& at);  // the face tools' pick-up sound
    void movePimpleRemover(const vx::Vec2& at);
    void releasePimpleRemover();
    void moveDotRemover(const vx::Vec2& at);
    void releaseDotRemover();
    void pickHoneyBrush(const vx::Vec2& at);
    void moveHoneyBrush(const vx::Vec2& at);
    void releaseHoneyBrush();
    void moveHoneyShower(const vx::Vec2& at);
    void pickLeftSlice(const vx::Vec2& at);
    void moveLeftSlice(const vx::Vec2& at);
    void releaseLeftSlice();
    void pickRightSlice(const vx::Vec2& at);
    void moveRightSlice(const vx::Vec2& at);
    void releaseRightSlice();
    void moveEyebrowRemover(const vx::Vec2& at);
    void releaseEyebrowRemover();
    void moveShadeStick(const vx::Vec2& at);
    void releaseShadeStick();

    // Where each tool acts now, for the hint (makeovertheam_hint.cpp); null: nothing to do there.
    bool stepsLeft(const ToolRow& row) const;
    bool productOn(int gate, int rinseCount) const;
    const vx::Node* foamToAdd() const;
    const vx::Node* foamToRinse() const;
    const vx::Node* hairToCondition() const;
    const vx::Node* conditionerToRinse() const;
    const vx::Node* faceToPaint(int gate, int rinseCount) const;
    const vx::Node* maskToPaint() const;
    const vx::Node* creamToPaint() const;
    const vx::Node* honeyToPaint() const;
    const vx::Node* faceToRinse(int gate, int rinseCount) const;
    const vx::Node* maskToRinse() const;
    const vx::Node* creamToRinse() const;
    const vx::Node* honeyToRinse() const;
    const vx::Node* spotsToSteam() const;
    const vx::Node* pimpleToRemove() const;
    const vx::Node* markToRemove() const;
    const vx::Node* strandToPluck() const;
    const vx::Node* shadeToFade() const;

    // Rules some tools share.
    bool rinseMask(const vx::Vec2& at, TIVImage* head, const char* image, int& counter, int& gate, int step,
                   bool raise, TIVImage* alsoFaded);
    void freshMask(const char* image);
    void paint(const vx::Vec2& at, TIVImage* brush, TIVImage* tip, vx::Vec2 tipAt);
    void hopHome(TIVImage* brush, float x, float y);
    void pickSlice(int slice, const vx::Vec2& at);
    void liftSlice(int slice, const vx::Vec2& at);
    void carrySlice(int slice, const vx::Vec2& at);
    void returnSlice(int slice);

    // Shared operations.
    void loopSound(const char* file);
    void playStarBurst();
    void sprayAt(const vx::Vec2& at);  // the shower spray, under the head at the finger
    void strokeCover();
    void stamp(const vx::Vec2& at);
    void setButtonsShown(bool shown);
    void playToolSound(const char* file);
    void turnTool(TIVImage* t, float& endAngle, float by);

    // Null-tolerant node operations: a missing picture logged at build time stays out of the way.
    static int alphaOf(TIVImage* n);  // the opacity, truncated; 0 for a missing node
    static void setAlpha(TIVImage* n, float alpha);
    static bool overlaps(const vx::Node* a, const vx::Node* b);  // bounding boxes intersect
    static bool holds(const vx::Node* n, const vx::Vec2& p);     // bounding box contains p
    static void setShown(vx::Node* n, bool shown);
    static void changeImage(TIVImage* n, const char* file);
    static void reorder(vx::Node* n, int z);  // in its parent
    static void placeWindow(vx::Node* n, const vx::Vec2& p);
    void placeDesign(vx::Node* n, float x, float y) const;

    // Design space.
    vx::Vec2 design(float x, float y) const;
    float sx_ = 1, sy_ = 1, sm_ = 1;

    SalonToolState state_;
    vx::Vec2 touchPoint_;
    bool lookComplete_ = false;  // the completion check fired: the camera shows from then on
    // Bursts leave the layer once they have played out; these keep the last ones alive.
    vx::RefPtr<vx::ParticleSystem> starBurst_;
    vx::RefPtr<vx::ParticleSystem> phaseBurst_;
};
