// The node wrappers: factories that create, place and attach, and the apply/fetch operations with
// their conversions.
#include <gtest/gtest.h>

#include "Classes/TIVArray.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/TIVLayer.h"
#include "Classes/TIVMoveBy.h"
#include "Classes/TIVString.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

// Each test starts with an empty running scene and three generated pictures. Wide and tall differ
// in both dimensions, so a size check alone shows which picture a node displays, while pressed
// matches wide so that a button keeps its size in both looks.
class NodeWrappers : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        makeImage("wide.png", 40, 30);
        makeImage("tall.png", 10, 60);
        makeImage("pressed.png", 40, 30);
        root_ = vx::Scene::create();
        runScene(root_);
    }
    vx::Scene* root_ = nullptr;
};

// Stands in for a game object as a menu callback target. It keeps the sender pointers in call
// order, so a test can check both how often a callback fired and which item passed itself.
class Receiver : public vx::Node {
  public:
    void onTap(vx::Ref* sender) { senders.push_back(sender); }
    std::vector<vx::Ref*> senders;
};

TEST_F(NodeWrappers, ImageFactoriesPlaceAndAttachOrReturnNull) {
    // The node form with a position covers the whole chain: load the picture, set the position and
    // attach to the parent. The z-order of 0 and the tag of -1 are what an image has when the
    // caller gives neither.
    TIVImage* placed = TIVImage::imageAdd(root_, "wide.png", 12, 34);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getParent(), root_);
    EXPECT_EQ(placed->getPosition(), vx::Vec2(12, 34));
    EXPECT_EQ(placed->getLocalZOrder(), 0);
    EXPECT_EQ(placed->getTag(), -1);
    EXPECT_EQ(placed->fetchWidth(), 40.0f);
    EXPECT_EQ(placed->fetchHeight(), 30.0f);

    TIVImage* attached = TIVImage::imageAdd(root_, "tall.png");
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->getParent(), root_);
    EXPECT_EQ(attached->getPosition(), vx::Vec2(0, 0));

    // The form without a parent leaves the image unattached, so the caller must add it somewhere
    // to keep it on stage.
    TIVImage* loose = TIVImage::imageAdd("tall.png");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getParent(), nullptr);

    // The count is taken before the failing calls, so a factory that attached a half-made node
    // before noticing the missing file would be caught.
    const size_t children = root_->getChildrenCount();
    EXPECT_EQ(TIVImage::imageAdd(root_, "missing.png", 1, 2), nullptr);
    EXPECT_EQ(TIVImage::imageAdd(root_, "missing.png"), nullptr);
    EXPECT_EQ(TIVImage::imageAdd(nullptr), nullptr);
    EXPECT_EQ(root_->getChildrenCount(), children);
}

TEST_F(NodeWrappers, AMissingSpriteFrameNameIsReportedByTheToolkitAssertion) {
    // Anything logged during setup must go first, because the checks below rely on the exact
    // number and order of records.
    log().clear();
    EXPECT_EQ(TIVImage::imageAddWithSpriteFrameName("nothing.png"), nullptr);
    const auto& records = log().records();
    // One failed assertion writes two records: the message, then an error-level record with the
    // source path, function and line. The call still returns null, so callers have to check the
    // result even though the failure was logged.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Assert failed: Invalid spriteFrameName: nothing.png");
    EXPECT_EQ(records[1].level, vx::LogLevel::Error);
    EXPECT_EQ(records[1].text, "jni/../../Classes/TIVImage function:imageAddWithSpriteFrameName line:49");
    EXPECT_EQ(TIVImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

TEST_F(NodeWrappers, VisibilityAndAnchorSwitchesAreInvertedOnTheWayInOnly) {
    TIVImage* image = TIVImage::imageAdd(root_, "wide.png");
    // The setter negates its argument into the visible flag, while the getter returns that flag as
    // it is. Feeding a fetched value back therefore flips the state: a visible image fetches true,
    // and applyHidden(true) then hides it.
    image->applyHidden(true);
    EXPECT_FALSE(image->isVisible());
    EXPECT_FALSE(image->fetchHidden()) << "the getter reports visibility";
    image->applyHidden(false);
    EXPECT_TRUE(image->fetchHidden());

    // The same one-sided inversion applies here: passing true stores false in the engine's flag,
    // and the getter returns the stored value.
    image->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(image->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(image->fetchIgnoreAnchorePoint());
    image->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
}

TEST_F(NodeWrappers, AlphaAndColourKeepTheLowEightBits) {
    // Fractions are cut off, then values above 255 wrap: 300 - 256 = 44 and 256 gives 0. The
    // negative float ends at 0, unlike the integer -1 given to applyColor below, which becomes
    // 255.
    struct Case {
        float alpha;
        uint8_t opacity;
    } cases[] = {{255.9f, 255}, {256.0f, 0}, {300.0f, 44}, {128.7f, 128}, {0.4f, 0}, {-1.0f, 0}};
    TIVImage* image = TIVImage::imageAdd(root_, "wide.png");
    TIVButtonImage* item = TIVButtonImage::imageAdd("wide.png", "pressed.png");
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        image->applyAlpha(c.alpha);
        EXPECT_EQ(image->getOpacity(), c.opacity);
        EXPECT_EQ(image->fetchAlpha(), float(c.opacity));
        item->applyAlpha(c.alpha);
        EXPECT_EQ(item->getOpacity(), c.opacity);
    }
    // The image takes integers and keeps the low byte of each: 266 becomes 10 and -1 becomes 255.
    image->applyColor(256 + 10, 255, -1);
    EXPECT_EQ(image->getColor(), vx::Color3B(10, 255, 255));
    // The button takes floats, so each channel loses its fraction before it wraps: 255.9 gives
    // 255, 256 gives 0 and 17.5 gives 17.
    item->applyColor(255.9f, 256.0f, 17.5f);
    EXPECT_EQ(item->getColor(), vx::Color3B(255, 0, 17));
}

TEST_F(NodeWrappers, ImageChangeShowsTheNewTextureInTheOldRectangle) {
    TIVImage* image = TIVImage::imageAdd(root_, "wide.png");
    // The rectangle is saved before the change because imageChange swaps only the texture. The 10
    // by 60 picture is then shown through the old 40 by 30 rectangle, and the content size does
    // not follow it either.
    const vx::Rect rect = image->getTextureRect();
    image->imageChange("tall.png");
    EXPECT_EQ(image->imageFile(), image->getTexture()->key());
    // The file name is searched for within the key, so the check holds whatever path precedes it.
    EXPECT_NE(image->imageFile().find("tall.png"), std::string::npos);
    EXPECT_EQ(image->getTextureRect(), rect);
    EXPECT_EQ(image->getContentSize(), vx::Size(40, 30));

    image->imageChange("missing.png");  // logged by the cache; the picture stays
    EXPECT_NE(image->imageFile().find("tall.png"), std::string::npos);
}

TEST_F(NodeWrappers, ImageOperationsSetTheirProperty) {
    TIVImage* image = TIVImage::imageAdd(root_, "wide.png");
    TIVImage* other = TIVImage::imageAdd(root_, "tall.png", 7, 8);
    // This overload takes another node and copies its position, here (7, 8).
    image->applyPosition(other);
    EXPECT_EQ(image->fetchPosition(), vx::Vec2(7, 8));
    image->applyPositionX(3);
    image->applyPositionY(4);
    EXPECT_EQ(image->fetchPositionX(), 3.0f);
    EXPECT_EQ(image->fetchPositionY(), 4.0f);
    image->applyRotation(30);
    EXPECT_EQ(image->fetchRotation(), 30.0f);
    image->applyScale(2);
    EXPECT_EQ(image->fetchScaleY(), 2.0f);
    // Once the two axes differ, fetchScale reports the horizontal factor: X is now 0.5 after both
    // were set to 2.
    image->applyScaleX(0.5f);
    EXPECT_EQ(image->fetchScale(), 0.5f);
    image->applyTag(9);
    EXPECT_EQ(image->fetchTag(), 9);
    image->applyFlipX(true);
    EXPECT_TRUE(image->isFlipX());
    image->applyAnchorPoint(0, 1);
    EXPECT_EQ(image->getAnchorPoint(), vx::Vec2(0, 1));

    // The child is made without a parent, so addObject is what attaches it; applyReorder then
    // works on a node that is already a child.
    TIVImage* child = TIVImage::imageAdd("tall.png");
    image->addObject(child);
    EXPECT_EQ(child->getParent(), image);
    image->applyReorder(child, 5);
    EXPECT_EQ(child->getLocalZOrder(), 5);

    image->applyAction(TIVMoveBy::applyMove(1, 10, 0));
    // fetchRunAction returns the number of running actions, not an action.
    EXPECT_EQ(image->fetchRunAction(), 1u);
}

TEST_F(NodeWrappers, ButtonImagesAreCreatedWithTheirImagesAndCallback) {
    vx::RefPtr<Receiver> receiver(new Receiver());
    // The RefPtr already holds its own reference, so this drops the one from new. Releasing before
    // the RefPtr took hold would destroy the receiver.
    receiver->release();
    TIVButtonImage* item = TIVButtonImage::imageAdd("wide.png", "pressed.png", receiver.get(),
                                                    vx_menu_selector(Receiver::onTap));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->fetchWidth(), 40.0f);
    // Calling activate directly tests the callback without any touch handling; the item passes
    // itself as the sender.
    item->activate();
    ASSERT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(receiver->senders[0], item);

    item->applyEnabled(false);
    EXPECT_FALSE(item->fetchEnable());
    item->activate();
    EXPECT_EQ(receiver->senders.size(), 1u) << "a disabled item never fires";

    EXPECT_NE(TIVButtonImage::imageAdd("wide.png", "pressed.png", "tall.png"), nullptr);
    // One missing picture is enough for the factory to return null, whether it is the pressed or
    // the normal one, and whether or not a callback is given.
    EXPECT_EQ(TIVButtonImage::imageAdd("wide.png", "missing.png"), nullptr);
    EXPECT_EQ(TIVButtonImage::imageAdd("missing.png", "pressed.png", "tall.png", receiver.get(),
                                       vx_menu_selector(Receiver::onTap)),
              nullptr);

    TIVButtonImage* plain = TIVButtonImage::imageAdd("wide.png", "pressed.png");
    // The normal image is a node of its own, and a change replaces that node. The item takes on
    // the new height of 60, unlike imageChange on an image, and a missing file leaves the earlier
    // picture and size in place.
    vx::Node* before = plain->getNormalImage();
    plain->changeNormalImage("tall.png");
    EXPECT_NE(plain->getNormalImage(), before);
    EXPECT_EQ(plain->fetchHeight(), 60.0f);
    plain->changeNormalImage("missing.png");
    EXPECT_EQ(plain->fetchHeight(), 60.0f);
}

TEST_F(NodeWrappers, LayersComeWindowSizedOrSizedAndAttached) {
    TIVLayer* plain = TIVLayer::layerAdd(root_);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getParent(), root_);
    EXPECT_STREQ(plain->typeName(), "Layer");
    EXPECT_EQ(plain->getContentSize(), vx::Size(768, 1024));

    // Colour channels keep their low eight bits here as well, so 257 becomes 1. Without a size the
    // layer fills the 768 by 1024 window.
    TIVLayer* tinted = TIVLayer::layerAdd(root_, 256 + 1, 2, 3, 128);
    EXPECT_STREQ(tinted->typeName(), "LayerColor");
    EXPECT_EQ(tinted->getColor(), vx::Color3B(1, 2, 3));
    EXPECT_EQ(tinted->getOpacity(), 128);
    EXPECT_EQ(tinted->getContentSize(), vx::Size(768, 1024));

    TIVLayer* sized = TIVLayer::layerAdd(root_, 0, 0, 0, 255, 100, 50);
    EXPECT_EQ(sized->getContentSize(), vx::Size(100, 50));
    EXPECT_EQ(sized->getParent(), root_);

    sized->applyHidden(true);
    // checkHidden also reports visibility, so a hidden layer answers false.
    EXPECT_FALSE(sized->checkHidden());
    sized->applyPosition(100, 200);
    EXPECT_EQ(sized->fetchPositionX(), 100.0f);
    vx::Vec2 p(150, 260);
    // The layer stands at (100, 200), so (150, 260) becomes (50, 60) in its own space. The result
    // is a new value and the point passed in stays unchanged.
    EXPECT_EQ(sized->TIVconvertToNodeSpace(p), vx::Vec2(50, 60));
    EXPECT_EQ(p, vx::Vec2(150, 260));
    EXPECT_FALSE(sized->checkTouchEnabled());
}

TEST_F(NodeWrappers, ArraysAreBuiltUpToTheNullAndRetainWhatTheyHold) {
    vx::Node* a = vx::Node::create();
    vx::Node* b = vx::Node::create();
    // The closing null marks the end of the variable argument list; without it the call would read
    // past its arguments.
    TIVArray* array = TIVArray::setObjects(a, b, nullptr);
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_EQ(array->fetchObject(0), a);
    EXPECT_EQ(array->fetchObject(1), b);
    EXPECT_EQ(a->referenceCount(), 2u) << "the creator's autoreleased reference and the array's";
    array->setObject(vx::Node::create());
    EXPECT_EQ(array->fetchObjectCount(), 3u);
    // A list that starts with the null yields no array at all rather than an empty one, so the
    // result needs a check before use.
    EXPECT_EQ(TIVArray::setObjects(nullptr), nullptr);
}

TEST_F(NodeWrappers, FormattedStringsAreAutoreleasedAndCopiesOwnedByTheCaller) {
    TIVString* name = TIVString::stringWithFormat("Top (%d).png", 7);
    EXPECT_STREQ(name->fetchstring(), "Top (7).png");
    EXPECT_TRUE(vx::AutoreleasePool::instance().contains(name));
    name->applystring("other");
    EXPECT_STREQ(name->fetchstring(), "other");

    // Unlike stringWithFormat, this factory leaves its single reference with the caller and
    // outside the pool, so the release at the end is required to free it.
    TIVString* copy = TIVString::string("kept");
    EXPECT_FALSE(vx::AutoreleasePool::instance().contains(copy));
    EXPECT_EQ(copy->referenceCount(), 1u);
    EXPECT_STREQ(copy->fetchstring(), "kept");
    copy->release();
}

}  // namespace
