// The wardrobe as it is built: the girl in her default outfit, the shelf, the thumbnails and their
// menus, the arrows and the level button, whatever earlier visits left in the counters.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ImagePrefetcher.h"
#include "engine/render/TextureCache.h"
#include "wardrobe_Fixture.h"

using namespace wardrobetest;

namespace {

// The number in the body file is not the girl's number: girl 1 gets Body-3.png and girl 4 gets
// Body-1.png. Girl 0 has no body at all, and the rest of the build must not depend on one.
TEST_F(WardrobeTest, BodyPictureFollowsTheChosenGirl) {
    struct Case {
        int girl;
        const char* body;  // "" = no body picture
    };
    const Case cases[] = {
        {1, "Body-3.png"}, {2, "Body-2.png"}, {3, "Body-4.png"}, {4, "Body-1.png"}, {0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.girl);
        Dressup* w = open(c.girl);
        ASSERT_NE(w, nullptr);
        if (*c.body) {
            ASSERT_NE(w->girlImage, nullptr);
            EXPECT_EQ(imageOf(w->girlImage), c.body);
            EXPECT_EQ(w->girlImage->getPosition(), vx::Vec2(384, 512));
        } else {
            EXPECT_EQ(w->girlImage, nullptr);
            EXPECT_EQ(w->getChildByName("girlImage"), nullptr);
        }
        // Everything else is there for every girl, and works: a top goes on.
        EXPECT_NE(w->topImage, nullptr);
        choose(CategoryTop, 3);
        EXPECT_EQ(imageOf(w->topImage), "Top (3).png");
        // The counter is a global that a new build leaves as it is, which StartState checks, so
        // without this line the next girl would open with 3 in it.
        counttop = 0;
    }
}

// Pictures of equal z are drawn in their order of arrival, so both values belong to the look. The
// dress is added fourth, but at z 4 it lies over the shoes at z 3 and over the top and bottom at
// 0, while the top covers the bottom only because it comes later.
TEST_F(WardrobeTest, GarmentAndFacePicturesInBuildOrderWithTheirPlacesAndStates) {
    Dressup* w = open(2);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* name;
        const char* image;
        float x, y;
        int z;
        bool shown;
    };
    // In the order the layer gets them.
    const Case cases[] = {
        {"background", "dressupback.jpg", 384, 512, 0, true},
        {"sideShelf", "Side_Shelfnew.png", 700, 550, 0, true},
        {"girlImage", "Body-2.png", 384, 512, 0, true},
        {"dressImage", "Dress_ipad (1).png", 365, 470, 4, false},
        {"faceLayers[0]", "eye-back.png", 350, 835, 0, true},
        {"faceLayers[1]", "Eyebrow.png", 350, 851, 0, true},
        {"glovesImage", "hand_glover (1).png", 385, 587, 0, false},
        {"handbagImage", "Hand_bagg_1.png", 503, 480, 0, false},
        {"socksImage", "Soks (1).png", 350, 240, 0, false},
        {"shoesImage", "Shoes (1).png", 354, 220, 3, false},
        {"bottomImage", "dressup (1).png", 368, 388, 0, true},
        {"topImage", "Top (1).png", 370, 650, 0, true},
        {"earringsImage", "ear_ring (1).png", 353, 805, 6, false},
        {"faceLayers[2]", "EYE COLOUR (1).png", 350, 835, 0, true},
        {"faceLayers[3]", "l1.png", 355, 800, 0, true},
        {"necklaceImage", "Nackless (1).png", 360, 720, 0, false},
        {"braceletImage", "character_bresleat_ (1).png", 496, 555, 5, false},
        {"hairImage", "hair (1).png", 345, 785, 5, true},
        {"hairBandImage", "Hair_Band (8).png", 356, 865, 6, false},
    };
    std::vector<vx::Node*> order;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = dynamic_cast<vx::Sprite*>(w->getChildByName(c.name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(imageOf(s), c.image);
        EXPECT_EQ(s->getPosition(), vx::Vec2(c.x, c.y));
        EXPECT_EQ(s->getLocalZOrder(), c.z);
        EXPECT_EQ(s->isVisible(), c.shown);
        EXPECT_EQ(s->getScaleX(), 1.0f);
        order.push_back(s);
    }
    // Starts at 1 because each picture is compared with the one before it: 19 pictures make 18
    // comparisons. They run across different z values too, since arrival is counted apart from z.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->getOrderOfArrival(), order[i]->getOrderOfArrival()) << cases[i].name;
    // The fields point at those nodes.
    EXPECT_EQ(w->socksImage, w->getChildByName("socksImage"));
    EXPECT_EQ(w->faceLayers[2], w->getChildByName("faceLayers[2]"));
    EXPECT_EQ(w->garmentImage(CategoryHairBand), w->hairBandImage);
}

TEST_F(WardrobeTest, StartState) {
    counttop = 9;  // left by an earlier visit
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentCategory, CategoryTop);
    EXPECT_EQ(w->itemPage, 1);
    EXPECT_EQ(w->shelfPage, 1);
    for (bool used : w->categoryUsed) EXPECT_FALSE(used);
    EXPECT_FALSE(w->dressWorn);
    EXPECT_EQ(w->chosenTop, 0);
    EXPECT_TRUE(w->isTouchEnabled());
    EXPECT_TRUE(w->isKeypadEnabled());
    EXPECT_EQ(navigate, 0);
    // The old 9 stays, yet the picture below is Top (1).png: the build neither clears the counter
    // nor dresses the girl from it.
    EXPECT_EQ(counttop, 9);
    EXPECT_EQ(imageOf(w->topImage), "Top (1).png");

    // Arrows, sparkle and level button.
    ASSERT_NE(w->nextArrow, nullptr);
    // There are two pairs of arrows: nextArrow and prevArrow turn the shelf of category buttons,
    // pageNextArrow and pagePrevArrow turn the thumbnail column. Shelf and column both start on
    // page 1, so both back arrows are parked at (2000, 2000), outside the 768 by 1024 design
    // space.
    EXPECT_EQ(imageOf(w->nextArrow), "next.png");
    EXPECT_EQ(w->nextArrow->getPosition(), vx::Vec2(700, 160));
    EXPECT_EQ(imageOf(w->prevArrow), "pre.png");
    EXPECT_EQ(w->prevArrow->getPosition(), vx::Vec2(2000, 2000));
    EXPECT_EQ(imageOf(w->pagePrevArrow), "makeover_subprev.png");
    EXPECT_EQ(w->pagePrevArrow->getPosition(), vx::Vec2(2000, 2000));
    EXPECT_EQ(imageOf(w->pageNextArrow), "makeover_subnext.png");
    EXPECT_EQ(w->pageNextArrow->getPosition(), vx::Vec2(600, 250));
    for (vx::Sprite* arrow : {w->nextArrow, w->prevArrow, w->pagePrevArrow, w->pageNextArrow})
        EXPECT_EQ(arrow->getLocalZOrder(), 100);
    ASSERT_NE(w->sparkle, nullptr);
    EXPECT_EQ(w->sparkle->getPosition(), vx::Vec2(1200, 1200));
    EXPECT_EQ(w->sparkle->getLocalZOrder(), 100);
    ASSERT_NE(w->levelButton, nullptr);
    EXPECT_EQ(w->levelButton->getTag(), 1001);
    EXPECT_FLOAT_EQ(w->levelButton->getScaleY(), 0.8f);
    // The button itself sits at (0, 0) in this menu, so the menu's position is where it shows and
    // where a tap must land.
    EXPECT_EQ(w->levelMenu->getPosition(), vx::Vec2(80, 850));
    EXPECT_EQ(w->levelMenu->getLocalZOrder(), 500);
    // Same z as the bottoms button's menu, added later: drawn above it.
    EXPECT_EQ(w->categoryMenus[CategoryBottom]->getLocalZOrder(), 500);
    EXPECT_LT(w->categoryMenus[CategoryBottom]->getOrderOfArrival(), w->levelMenu->getOrderOfArrival());
}

TEST_F(WardrobeTest, ShelfStartsOnItsFirstPageWithTheTopsButtonWiggling) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : WardrobeCatalogue::all()) {
        SCOPED_TRACE(c.name);
        TIVButtonImage* button = w->categoryButtons[c.id];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getName(), std::string("categoryButtons.") + c.name);
        EXPECT_TRUE(endsWith(imageOf(dynamic_cast<vx::Sprite*>(button->getNormalImage())), c.buttonImage));
        vx::Menu* menu = w->categoryMenus[c.id];
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getName(), std::string("categoryMenus.") + c.name);
        // Button positions count from the menu, so this offset shifts what shows: the tops button
        // at (100, 70) appears at (90, 60).
        EXPECT_EQ(menu->getPosition(), vx::Vec2(-10, -10));
        EXPECT_EQ(menu->getLocalZOrder(), c.id == CategoryBottom ? 500 : 20);
        if (c.shelfPage == 1)
            EXPECT_EQ(button->getPosition(), vx::Vec2(c.shelfSlot.x, c.shelfSlot.y));
        else
            EXPECT_GE(button->getPosition().x, 2000);
        EXPECT_EQ(button->numberOfRunningActions(), c.id == CategoryTop ? 1u : 0u);
    }
    // The wiggle turns the tops button -5 degrees in half a second, then back.
    seconds(0.25f);
    // This is halfway through the first swing: 0.25 of 0.5 seconds gives half of -5 degrees. At
    // 0.75 seconds the button is halfway back and reads -2.5 again, where one that stopped at the
    // end of its swing would read -5. At 10 degrees a second, the tolerance of 0.3 allows about
    // 0.03 seconds of frame rounding.
    EXPECT_NEAR(w->categoryButtons[CategoryTop]->getRotation(), -2.5f, 0.3f);
    seconds(0.5f);
    EXPECT_NEAR(w->categoryButtons[CategoryTop]->getRotation(), -2.5f, 0.3f);
}

TEST_F(WardrobeTest, ThumbnailsOfEveryCategoryWithTheirTagsAndMenus) {
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : WardrobeCatalogue::all()) {
        SCOPED_TRACE(c.name);
        vx::Menu* shared = w->itemMenus[c.id];
        // A category has either one menu shared by its thumbnails or a menu for each of them. In
        // the second case the shared slot stays null, so code that uses itemMenus must look at
        // ownMenus first.
        if (c.ownMenus) {
            EXPECT_EQ(shared, nullptr);
        } else {
            ASSERT_NE(shared, nullptr);
            EXPECT_EQ(shared->getName(), std::string("thumbnailMenus.") + c.name);
            EXPECT_EQ(shared->getPosition(), vx::Vec2(0, 0));
            EXPECT_EQ(shared->getLocalZOrder(), 20);
            EXPECT_EQ(shared->getParent(), w);
        }
        // Entry numbers have gaps and differ by category, so the whole range is walked, 0
        // included, and each number the catalogue does not list must give null.
        for (int n = 0; n <= kWardrobeMaxEntry; ++n) {
            vx::MenuItemImage* t = w->thumbnail(c.id, n);
            if (!c.hasThumbnail(n)) {
                EXPECT_EQ(t, nullptr) << n;
                continue;
            }
            ASSERT_NE(t, nullptr) << n;
            const std::string index = std::string(c.name) + "[" + std::to_string(n) + "]";
            EXPECT_EQ(t->getName(), "thumbnails." + index);
            // The tag is the entry number on top of the category's base, so subtracting tagBase
            // gives the entry back: tagBase + 3 is entry 3.
            EXPECT_EQ(t->getTag(), c.tagBase + n);
            char file[64];
            // The pattern comes from the catalogue and takes the entry number as its argument. A
            // name of 64 characters or more would be cut short here and fail the comparison.
            std::snprintf(file, sizeof file, c.thumbnailPattern, n);
            EXPECT_EQ(imageOf(dynamic_cast<vx::Sprite*>(t->getNormalImage())), file);
            if (c.ownMenus) {
                EXPECT_NE(dynamic_cast<TIVButtonImage*>(t), nullptr);
                vx::Menu* menu = w->thumbnailMenus[c.id][n];
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(t->getParent(), menu);
                EXPECT_EQ(menu->getName(), "thumbnailMenus." + index);
                EXPECT_EQ(menu->getChildrenCount(), 1u);
                EXPECT_EQ(menu->getPosition(), vx::Vec2(c.menuPoint.x, c.menuPoint.y));
                EXPECT_EQ(menu->getLocalZOrder(), c.menuZ);
            } else {
                EXPECT_EQ(t->getParent(), shared);
            }
            // Only the tops column is out.
            if (c.id == CategoryTop && pageOf(CategoryTop, n) == 1)
                EXPECT_LT(t->getPosition().x, 768) << n;
            else
                EXPECT_GE(t->getPosition().x, 2000) << n;
        }
    }
    // Earrings' menus sit lowest of all the thumbnail menus.
    EXPECT_EQ(cat(CategoryEarrings).menuZ, 0);
}

TEST_F(WardrobeTest, HostCallsAndAnalyticsInOrder) {
    open();
    std::vector<std::string> methods;
    for (const auto& call : hostCalls()) methods.push_back(call.method);
    const auto at = [&](const std::string& m) {
        return std::find(methods.begin(), methods.end(), m) - methods.begin();
    };
    // A name that was not called gets the index after the last call, so without these checks a
    // missing mainScreenFalse would pass as coming last. The size is cast because the iterator
    // difference is signed.
    ASSERT_LT(at("hideMore"), long(methods.size()));
    ASSERT_LT(at("sendScreen"), long(methods.size()));
    ASSERT_LT(at("mainScreenFalse"), long(methods.size()));
    EXPECT_LT(at("hideMore"), at("sendScreen"));
    EXPECT_LT(at("sendScreen"), at("mainScreenFalse"));
    bool reported = false;
    for (const auto& call : hostCalls())
        if (call.method == "sendScreen")
            for (const auto& arg : call.args) reported = reported || arg.asString() == "Vexorial_Dressup";
    EXPECT_TRUE(reported);
}

TEST_F(WardrobeTest, BuildsFromThePackWithoutAMissingFile) {
    for (int girl = 1; girl <= 4; ++girl) open(girl);
    for (const auto& r : log().records()) EXPECT_EQ(r.text.find("missing"), std::string::npos) << r.text;
}

TEST_F(WardrobeTest, MissingPicturesAreLoggedAndTheWardrobeStillWorks) {
    // A broken file in front of the pack stands for a missing one.
    for (const char* f : {"Top (1).png", "Top_Thumb_3.png", "next.png", "Stars Explosion.plist"})
        writeAsset(f, "x");
    Dressup* w = open();
    ASSERT_NE(w, nullptr);
    // A picture that fails to load leaves a null pointer, not an empty sprite, so code that uses
    // these fields must expect null.
    EXPECT_EQ(w->topImage, nullptr);
    EXPECT_EQ(w->nextArrow, nullptr);
    EXPECT_EQ(w->thumbnail(CategoryTop, 3), nullptr);
    choose(CategoryTop, 4);  // the step has no top picture and no stars to show
    seconds(0.2f);
    EXPECT_EQ(counttop, 4);
    choose(CategoryGloves, 2);
    seconds(0.2f);
    EXPECT_EQ(countgloves, 2);
    EXPECT_TRUE(w->glovesImage->isVisible());
}

}  // namespace

namespace {

// On a window twice as wide as the design space, x stretches by 2 and y stays: pictures are
// design-scaled (2, 1), the arrows take the mean scale, the level button 0.8 of the vertical one.
TEST_F(WardrobeTest, ScalesToAWiderWindow) {
    // The size is set before the build, which takes its positions and scales from it.
    setWindowSize(1536, 1024);
    Dressup* w = open(1);
    ASSERT_NE(w, nullptr);
    struct Case {
        const vx::Node* node;
        vx::Vec2 at;
        float scaleX, scaleY;
    };
    // The top's design place (370, 650) becomes (740, 650), and the arrows take (2 + 1) / 2 = 1.5.
    // Menus are moved but keep scale 1, because their items carry the stretch and would otherwise
    // be stretched twice. A parked thumbnail goes to (4000, 2000), still beyond the 1536 wide
    // window.
    const Case cases[] = {
        {w->girlImage, {768, 512}, 2, 1},
        {w->topImage, {740, 650}, 2, 1},
        {w->categoryButtons[CategoryTop], {200, 70}, 2, 1},
        {w->categoryMenus[CategoryTop], {-20, -10}, 1, 1},
        {w->thumbnail(CategoryTop, 2), {1440, 790}, 2, 1},
        {w->thumbnailMenus[CategoryTop][2], {-60, -30}, 1, 1},
        {w->thumbnail(CategoryNecklace, 1), {4000, 2000}, 2, 1},
        {w->nextArrow, {1400, 160}, 1.5f, 1.5f},
        {w->pageNextArrow, {1200, 250}, 1.5f, 1.5f},
        {w->levelButton, {0, 0}, 2, 0.8f},
        {w->levelMenu, {160, 850}, 1, 1},
    };
    for (const Case& c : cases) {
        // The trace reads the name before the assertion below can stop on a null node, so it needs
        // a check of its own.
        SCOPED_TRACE(c.node ? c.node->getName() : "missing");
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getPosition(), c.at);
        EXPECT_FLOAT_EQ(c.node->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(c.node->getScaleY(), c.scaleY);
    }
    // Taps land where things show.
    choose(CategoryTop, 4);
    EXPECT_EQ(counttop, 4);
    tapNode(w->nextArrow);
    EXPECT_EQ(w->shelfPage, 2);
    EXPECT_EQ(w->prevArrow->getPosition(), vx::Vec2(150, 145));
    // The pulse is on the mean scale.
    seconds(0.5f);
    // After half a second the pulse is at 0.9 of the mean scale, which is 0.9 x 1.5 = 1.35, and
    // not the 1.8 that the thumbnail's own x scale of 2 would give.
    EXPECT_NEAR(w->thumbnail(CategoryTop, 4)->getScaleX(), 0.9f * 1.5f, 0.02f);
}

// The list the salon has decoded ahead is what the build loads: every picture on it, and nothing
// else but the sparkle's particle picture (which comes from its plist).
TEST_F(WardrobeTest, ThePicturesDecodedAheadAreWhatTheBuildLoads) {
    for (int girl = 1; girl <= 4; ++girl) {
        SCOPED_TRACE(girl);
        // pictureFiles takes no argument, so the girl has to be in the global before the call for
        // the list to name her body picture.
        checkgirl1 = girl;
        const std::vector<std::string> files = Dressup::pictureFiles();
        // The cache is emptied for each girl, so that a texture found afterwards was loaded by
        // this build and not left by the one before.
        vx::TextureCache::instance().removeAllTextures();
        Dressup* w = open(girl);
        ASSERT_NE(w, nullptr);
        std::set<const vx::Texture2D*> loaded;
        for (const std::string& f : files) {
            const vx::Texture2D* t = vx::TextureCache::instance().textureForKey(f);
            EXPECT_NE(t, nullptr) << f << " is listed, not loaded";
            loaded.insert(t);
        }
        ASSERT_NE(w->sparkle, nullptr);
        loaded.insert(w->sparkle->getTexture());
        // The loop above has shown each listed texture to be in the cache, so equal counts mean
        // that nothing else is there.
        EXPECT_EQ(vx::TextureCache::instance().count(), loaded.size())
            << "the build loads pictures the list does not name";
        EXPECT_EQ(vx::ImagePrefetcher::instance().waiting(), 0u) << "what the build did not take is dropped";
    }
}

}  // namespace
