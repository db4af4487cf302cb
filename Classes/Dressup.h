#pragma once
// The dress-up wardrobe: the chosen girl in her default outfit, a shelf of twelve category buttons
// along the bottom (five at a time, three shelf pages), and a column of item thumbnails on the
// right for the open category (four to six at a time, paged with two small arrows). Tapping a
// thumbnail puts the item on, swaps it or takes it off; tops, bottoms and dresses replace each
// other, everything else is worn alongside. What each category wears is remembered in the
// program-wide counters (GameGlobals.h), which outlive the scene. Once every category has been
// used, the level button pulses with the completion particle; it and the back key lead back to
// the girl selection.
//
// The class is split over a few files: Dressup.cpp (build, level button, back key, completion),
// Dressup_thumbnails.cpp (thumbnails, openers, column and shelf paging, touch began) and
// Dressup_wear.cpp (thumbnail handlers, delayed steps, wear rules).
#include <vector>

#include "LookSubject.h"
#include "WardrobeCategory.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace vx {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace vx
class TIVButton;
class TIVButtonImage;
class TIVImage;

class Dressup : public vx::Layer, public LookSubject {
  public:
    static vx::Scene* scene();
    static Dressup* create();
    // Every picture the build loads for the chosen girl (checkgirl1), in the order it loads them:
    // what the salon asks to have decoded before its next button is tapped.
    static std::vector<std::string> pictureFiles();
    ~Dressup() override;
    bool init() override;

    void ccTouchesBegan(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesMoved(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void ccTouchesEnded(const std::vector<vx::Touch*>& touches, vx::Event* event) override;
    void keyBackClicked() override;

    // Category openers (the shelf buttons' callbacks).
    void paneltop(vx::Ref* sender);
    void panelbuttom(vx::Ref* sender);
    void paneldress(vx::Ref* sender);
    void panelsoks(vx::Ref* sender);
    void panelshoes(vx::Ref* sender);
    void panelnackleas(vx::Ref* sender);
    void panelobjecty(vx::Ref* sender);
    void panelhairband(vx::Ref* sender);
    void panelgloves(vx::Ref* sender);
    void panelearring(vx::Ref* sender);
    void panelbreslet(vx::Ref* sender);
    void panelmissband(vx::Ref* sender);

    // Thumbnail handlers: the sender is the tapped thumbnail, its tag carries the entry.
    void pnaeltopclick(vx::Ref* sender);
    void pnaelbottomclick(vx::Ref* sender);
    void pnaeldressclick(vx::Ref* sender);
    void pnaelhairclick(vx::Ref* sender);
    void pnaelsoksclick(vx::Ref* sender);
    void pnaelshoesclick(vx::Ref* sender);
    void pnaelneckleasclick(vx::Ref* sender);
    void pnaelhandobjectclick(vx::Ref* sender);
    void pnaelhairbandclick(vx::Ref* sender);
    void pnaelglovesclick(vx::Ref* sender);
    void pnaelearringclick(vx::Ref* sender);
    void pnaelbresleatclick(vx::Ref* sender);

    // Delayed steps, scheduled on this layer by the handlers (dt is ignored).
    void timerpartitop(float dt);
    void timerbottom(float dt);
    void partidress(float dt);
    void partihair(float dt);
    void partisoks(float dt);
    void partishoes(float dt);
    void partineckleas(float dt);
    void partihandbag(float dt);
    void timerhairband(float dt);
    void partigloves(float dt);
    void partiearring(float dt);
    void partibreslet(float dt);

    // Parks every thumbnail of every category and stops its actions.
    void hide_all_buttons();
    // Stops the twelve category buttons' actions and turns them upright.
    void stop_all_button_action();

    // Level button, per-frame completion check.
    void method_level(vx::Ref* sender);
    void method_zoom_in_zoom_out(float dt);

    // The camera (LookCamera) shows all the while; the photo shows the girl and what she wears,
    // without the shelf, the column and the buttons.
    bool lookReady() const override { return true; }
    void drawLook(LookPhoto& photo) override;

    // The host-driven layer scale pair (no flow calls them).
    void ScaleMyView_Init();
    void ScaleMyView();

    // Part of the class's interface; nothing calls them and they do nothing.
    void onclickshare(vx::Ref* sender);
    void rightmain(vx::Ref* sender);
    void upper(vx::Ref* sender);
    void hidden(vx::Ref* sender);
    void panelhair(vx::Ref* sender);
    void onoff(vx::Ref* sender);

    // The garment picture of a category on the girl (null outside 1-12 or when its file is missing).
    TIVImage* garmentImage(WardrobeCategory category) const;
    // A thumbnail by category and entry number, or null.
    vx::MenuItemImage* thumbnail(WardrobeCategory category, int entry) const;

    // --- State
    int currentCategory = CategoryTop;
    int itemPage = 1;
    int shelfPage = 1;
    bool categoryUsed[20] = {};  // by the indices of the catalogue (1 bottoms ... 12 tops)
    bool dressWorn = false;
    int chosenTop = 0;
    int chosenBottom = 0;
    int chosenHair = 0;
    int chosenGloves = 0;
    vx::Vec2 touchPoint;  // the last touch, in the layer's space
    // Bursts leave the layer once they have played out; these keep the latest ones alive.
    vx::RefPtr<vx::ParticleSystem> starBurst;
    vx::RefPtr<vx::ParticleSystem> phaseBurst;

    // --- Nodes (plain references into the scene's tree), in build order
    TIVImage* background = nullptr;
    TIVImage* sideShelf = nullptr;
    TIVImage* girlImage = nullptr;  // none when no girl was chosen
    TIVImage* dressImage = nullptr;
    TIVImage* faceLayers[wardrobe::kFacePictures] = {};
    TIVImage* glovesImage = nullptr;
    TIVImage* handbagImage = nullptr;
    TIVImage* socksImage = nullptr;
    TIVImage* shoesImage = nullptr;
    TIVImage* bottomImage = nullptr;
    TIVImage* topImage = nullptr;
    TIVImage* earringsImage = nullptr;
    TIVImage* necklaceImage = nullptr;
    TIVImage* braceletImage = nullptr;
    TIVImage* hairImage = nullptr;
    TIVImage* hairBandImage = nullptr;
    // By WardrobeCategory value; index 0 unused.
    TIVButtonImage* categoryButtons[kWardrobeCategoryCount + 1] = {};
    TIVButton* categoryMenus[kWardrobeCategoryCount + 1] = {};
    TIVImage* bottomShelf = nullptr;
    // By WardrobeCategory value and entry number. Toolkit-button categories have a menu per
    // thumbnail (thumbnailMenus); the others one engine menu for the whole category (itemMenus).
    vx::MenuItemImage* thumbnails[kWardrobeCategoryCount + 1][kWardrobeMaxEntry + 1] = {};
    vx::Menu* thumbnailMenus[kWardrobeCategoryCount + 1][kWardrobeMaxEntry + 1] = {};
    vx::Menu* itemMenus[kWardrobeCategoryCount + 1] = {};
    vx::ParticleSystem* sparkle = nullptr;
    vx::MenuItemImage* levelButton = nullptr;
    vx::Menu* levelMenu = nullptr;
    vx::Sprite* nextArrow = nullptr;
    vx::Sprite* prevArrow = nullptr;
    vx::Sprite* pagePrevArrow = nullptr;
    vx::Sprite* pageNextArrow = nullptr;

  private:
    // Build steps.
    void buildGirl();
    void buildCategoryButtons();
    void buildThumbnails();
    void buildArrows();

    // Shelf and column.
    void openCategory(WardrobeCategory category);
    void showPage(WardrobeCategory category, int page);
    void pageForward();
    void pageBack();
    void shelfForward();
    void shelfBack();
    void parkCategoryButtons();
    void showShelfPage(int page);
    void wiggle(vx::Node* button);

    // Item choice.
    void chooseItem(WardrobeCategory category, vx::Ref* sender);
    void putOnAccessory(WardrobeCategory category, int entry);
    void takeOffAccessory(WardrobeCategory category);
    void flySparkle(WardrobeCategory category);
    void blink(vx::Node* picture);
    void burst(WardrobeCategory category);
    void scheduleStep(WardrobeCategory category);
    int& counter(WardrobeCategory category) const;
    // Shows entry n of the category's pattern in its garment picture.
    void changeGarment(WardrobeCategory category, int entry);

    // Design space.
    vx::Vec2 design(float x, float y) const;
    void placeDesign(vx::Node* n, float x, float y) const;
    static bool holds(const vx::Node* n, const vx::Vec2& p);
    static void setShown(vx::Node* n, bool shown);
    void storeTouch(const std::vector<vx::Touch*>& touches);
    float sx_ = 1, sy_ = 1, sm_ = 1;
};
