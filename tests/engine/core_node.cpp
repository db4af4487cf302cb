// Scene-graph node: transforms, bounding boxes, child order, lifecycle and stage registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

using namespace vx;

namespace {

// Each field is compared within 0.001, because rotated boxes go through sine and cosine and
// factors such as 0.9f have no exact float form. EXPECT is used rather than ASSERT, so one bad
// rectangle reports each field that is off.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3f);
    EXPECT_NEAR(r.origin.y, y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

// Filled by position in the table below, so the field order must match the rows. Position and
// expected box are in the parent's space with y up, size is the unscaled content size, and
// rotation is in degrees, clockwise when positive.
struct BoxCase {
    const char* name;
    Vec2 pos, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect box;
};

class NodeTest : public vxtest::DirectorTest {};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleRotation) {
    // Worked row: size 40 x 20 with anchor (0.5, 0.5) at (100, 50) starts at 100 - 20 = 80 and 50
    // - 10 = 40. With rotation the expected box is the upright rectangle around the turned one, so
    // at 90 degrees the width and height trade places.
    const BoxCase cases[] = {
        {"centred anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {80, 40, 40, 20}},
        {"corner anchor, scale 2", {10, 10}, {0, 0}, {40, 20}, 2, 2, 0, false, {10, 10, 80, 40}},
        {"top-right anchor", {100, 100}, {1, 1}, {40, 20}, 1, 1, 0, false, {60, 80, 40, 20}},
        {"x/y scale apart", {0, 0}, {0.5f, 0.5f}, {40, 20}, 0.5f, 3, 0, false, {-10, -30, 20, 60}},
        // Clockwise: the right edge swings down below the anchor.
        {"rotation 90 cw", {0, 0}, {0, 0}, {40, 20}, 1, 1, 90, false, {0, -40, 20, 40}},
        {"rotation -90 (ccw)", {0, 0}, {0, 0}, {40, 20}, 1, 1, -90, false, {-20, 0, 20, 40}},
        {"rotation 180 about centre", {50, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 180, false, {30, 40, 40, 20}},
        {"negative scale mirrors", {0, 0}, {0, 0}, {40, 20}, -1, 1, 0, false, {-40, 0, 40, 20}},
        // Ignoring the anchor puts the origin at the position; the anchor stays the pivot.
        {"ignore anchor, scale 1", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {100, 100, 40, 20}},
        {"ignore anchor, scale 2 about centre",
         {100, 100},
         {0.5f, 0.5f},
         {40, 20},
         2,
         2,
         0,
         true,
         {80, 90, 80, 40}},
        {"ignore anchor, bottom pivot y-squeeze",
         {0, 0},
         {0.5f, 0},
         {768, 1024},
         1,
         0.9f,
         0,
         true,
         {0, 0, 768, 921.6f}},
        {"ignore anchor, top pivot y-squeeze",
         {0, 0},
         {0.5f, 1},
         {768, 1024},
         1,
         0.9f,
         0,
         true,
         {0, 102.4f, 768, 921.6f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each row, so no transform setting leaks from one case into the next.
        RefPtr<Node> n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.pos);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        // With the flag on, the pivot moves to position plus anchor times size. For scale 2 at
        // (100, 100) the pivot is (120, 110), and half the scaled size is (40, 20), which gives
        // the origin (80, 90). The top-pivot squeeze keeps y = 1024 fixed, so the bottom rises to
        // 1024 - 921.6 = 102.4.
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectRect(n->boundingBox(), c.box.origin.x, c.box.origin.y, c.box.size.width, c.box.size.height);
    }
}

// A point passes through scale, then rotation, then translation at each level, from the leaf up to
// the root. Different values at each level make a swapped order show up in the result.
TEST_F(NodeTest, NestedScalesAndRotationsComposeToWorld) {
    RefPtr<Node> root = Node::create();
    root->setAnchorPoint({0, 0});
    root->setPosition(100, 100);
    root->setScale(2);
    Node* mid = Node::create();
    mid->setAnchorPoint({0, 0});
    mid->setPosition(10, 0);
    mid->setRotation(90);  // clockwise
    // The parent takes a reference to its child, so only the root needs a RefPtr; the raw pointers
    // to mid and leaf stay valid while the root holds the tree.
    root->addChild(mid);
    Node* leaf = Node::create();
    leaf->setContentSize({4, 2});
    leaf->setAnchorPoint({0, 0});
    leaf->setPosition(5, 0);
    // Only y is stretched, so the leaf is 4 x 6 in mid's space. A uniform scale would hide a
    // mix-up of axes under mid's quarter turn.
    leaf->setScaleY(3);
    mid->addChild(leaf);

    // Leaf origin: (5,0) in mid -> rotated cw to (0,-5) -> +(10,0) -> (10,-5) in root -> x2 +100.
    Vec2 o = leaf->convertToWorldSpace({0, 0});
    EXPECT_NEAR(o.x, 120, 1e-3f);
    EXPECT_NEAR(o.y, 90, 1e-3f);
    // Leaf (4, 2) -> (4, 6) scaled -> +(5,0) = (9,6) -> cw (6,-9) -> (16,-9) -> (132, 82).
    Vec2 p = leaf->convertToWorldSpace({4, 2});
    EXPECT_NEAR(p.x, 132, 1e-3f);
    EXPECT_NEAR(p.y, 82, 1e-3f);
    // The bounding box stays in the parent's (mid's) space.
    expectRect(leaf->boundingBox(), 5, 0, 4, 6);
}

// A turned child under a parent with unequal x and y scales produces a sheared world matrix. The
// way back therefore needs a true matrix inverse; undoing one total angle and one total scale
// would not return to the start.
TEST_F(NodeTest, NodeSpaceAndWorldSpaceRoundTrip) {
    RefPtr<Node> a = Node::create();
    a->setContentSize({300, 200});
    a->setAnchorPoint({0.3f, 0.7f});
    a->setPosition(321, 123);
    a->setRotation(33);
    a->setScaleX(1.5f);
    a->setScaleY(0.75f);
    Node* b = Node::create();
    b->setContentSize({50, 80});
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(40, -20);
    b->setRotation(-71);
    b->setScale(-2);
    a->addChild(b);
    const Vec2 points[] = {{0, 0}, {384, 512}, {-50, 700}, {1000, -3}};
    for (Vec2 p : points) {
        Vec2 local = b->convertToNodeSpace(p);
        Vec2 back = b->convertToWorldSpace(local);
        // The tolerance is ten times wider here than elsewhere, since coordinates up to 1000 go
        // through an inverse and a forward transform in single precision.
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
        Vec2 ar = b->convertToNodeSpaceAR(p);
        // The AR variant measures from the anchor instead of the bottom-left corner, so it differs
        // by anchor times content size: 0.5 * 50 = 25 and 0.5 * 80 = 40, before any scale.
        EXPECT_NEAR(ar.x, local.x - 25, 1e-3f);
        EXPECT_NEAR(ar.y, local.y - 40, 1e-3f);
    }
    // The anchor itself lands at the position, whatever the rotation and scale.
    Vec2 anchorInParent = b->nodeToParentTransform().apply(b->getAnchorPointInPoints());
    EXPECT_NEAR(anchorInParent.x, 40, 1e-3f);
    EXPECT_NEAR(anchorInParent.y, -20, 1e-3f);
}

// Records draw order through the renderer pass.
class Recorder : public Node {
  public:
    // The reference from new is handed to the autorelease pool, so the caller must add the node to
    // a parent or put it in a RefPtr before the pool drains. The log is kept as a raw pointer and
    // must outlive the node.
    static Recorder* make(const char* name, std::vector<std::string>* log, bool logDraws = true) {
        auto* r = new Recorder();
        r->setName(name);
        r->log_ = log;
        r->logDraws_ = logDraws;
        r->autorelease();
        return r;
    }
    void draw(Renderer&, const AffineTransform&) override {
        if (logDraws_) log_->push_back(getName());
    }
    // The name is logged before the base call because Node::onEnter passes the event on to the
    // children; that is what puts a parent's line ahead of its child's. Without the base call the
    // subtree would not enter.
    void onEnter() override {
        log_->push_back("enter " + getName());
        Node::onEnter();
    }
    // Same order as entering: the node logs itself first, then the base call reaches the children.
    void onExit() override {
        log_->push_back("exit " + getName());
        Node::onExit();
    }
    std::vector<std::string>* log_ = nullptr;
    bool logDraws_ = true;
};

// Reads the child list as it is stored, without visiting, so it shows whether the list is already
// sorted after an edit.
std::vector<std::string> names(const Node* n) {
    std::vector<std::string> out;
    for (Node* c : n->getChildren()) out.push_back(c->getName());
    return out;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    std::vector<std::string> log;
    RefPtr<Node> root = Recorder::make("root", &log);
    root->addChild(Recorder::make("a", &log), 0);
    root->addChild(Recorder::make("b", &log), -1);
    root->addChild(Recorder::make("c", &log), 1);
    root->addChild(Recorder::make("d", &log), 0);
    root->addChild(Recorder::make("e", &log), -1);
    // The sort has to be stable: b and e share -1, a and d share 0, and each pair keeps its order
    // of arrival.
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "a", "d", "c"}));

    // Reordering to the same z makes the child the newest among its equals.
    root->reorderChild(root->getChildByName("a"), 0);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    // Setting z on the child itself must also move it within the parent's list: c goes from last
    // (1) to first (-5).
    root->getChildByName("c")->setZOrder(-5);
    EXPECT_EQ(names(root), (std::vector<std::string>{"c", "b", "e", "d", "a"}));

    // Negative z draws before the parent, the rest after.
    NullRenderer r;
    root->visit(r, AffineTransform::identity());
    // The root was never put on stage, so the log holds draw lines alone, with no enter lines
    // mixed in.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "e", "root", "d", "a"}));
}

TEST_F(NodeTest, InvisibleSubtreeIsNeitherDrawnNorCounted) {
    std::vector<std::string> log;
    RefPtr<Node> root = Recorder::make("root", &log);
    Node* hidden = Recorder::make("hidden", &log);
    hidden->addChild(Recorder::make("under", &log));
    // The node "under" stays visible by its own flag; it is skipped because the visit stops at its
    // hidden parent.
    hidden->setVisible(false);
    root->addChild(hidden);
    root->addChild(Recorder::make("shown", &log));
    NullRenderer r;
    // The statistics belong to a completed frame, so the visit is bracketed by beginFrame and
    // endFrame before they are read. The count of 2 is root plus shown.
    r.beginFrame({768, 1024}, {768, 1024});
    root->visit(r, AffineTransform::identity());
    r.endFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"root", "shown"}));
    EXPECT_EQ(r.lastFrameStats().nodes, 2u);
}

TEST_F(NodeTest, TreeEditsKeepReferencesAndRefuseBadOnes) {
    RefPtr<Node> root = Node::create();
    RefPtr<Node> child = Node::create();
    // Later counts are compared with this baseline, not with a fixed number, because the RefPtr
    // and the autorelease pool may both hold references at this point.
    unsigned before = child->referenceCount();
    root->addChild(child, 3, 42);
    EXPECT_EQ(child->referenceCount(), before + 1);
    EXPECT_EQ(child->getTag(), 42);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(root->getChildByTag(42), child.get());

    RefPtr<Node> other = Node::create();
    other->addChild(child);  // already has a parent: refused
    EXPECT_EQ(child->getParent(), root.get());
    // The root already owns the child, so accepting this would make each keep the other alive and
    // would send walks up or down the tree round in circles.
    child->addChild(root);  // a cycle: refused
    EXPECT_EQ(root->getParent(), nullptr);

    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // Removal gives back exactly the one reference that addChild took; the local RefPtr keeps the
    // child usable afterwards.
    EXPECT_EQ(child->referenceCount(), before);
}

class TimerNode : public Node {
  public:
    static TimerNode* make() {
        auto* n = new TimerNode();
        n->autorelease();
        return n;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST_F(NodeTest, LifecycleOrderAndCleanupOnRemoval) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    // Draw logging is off because the frames run below would otherwise add draw lines between the
    // enter and exit lines.
    Node* parent = Recorder::make("parent", &log, false);
    parent->addChild(Recorder::make("child", &log, false));
    scene->addChild(parent);
    Director::instance().runWithScene(scene);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));
    EXPECT_TRUE(parent->isRunning());

    // A node scheduled off stage waits; entering resumes it.
    RefPtr<TimerNode> kept = TimerNode::make();
    RefPtr<TimerNode> cleaned = TimerNode::make();
    kept->schedule(vx_schedule_selector(TimerNode::tick));
    cleaned->schedule(vx_schedule_selector(TimerNode::tick));
    frames(2);
    EXPECT_EQ(kept->ticks, 0);
    scene->addChild(kept);
    scene->addChild(cleaned);
    frames(2);
    // Frames run before the node was added are not made up: two frames on stage give exactly two
    // ticks.
    EXPECT_EQ(kept->ticks, 2);
    EXPECT_EQ(cleaned->ticks, 2);

    kept->removeFromParentAndCleanup(false);    // paused, still scheduled
    cleaned->removeFromParentAndCleanup(true);  // timers gone
    frames(2);
    EXPECT_EQ(kept->ticks, 2);
    EXPECT_TRUE(kept->isScheduled(vx_schedule_selector(TimerNode::tick)));
    scene->addChild(kept);
    frames(1);
    // No new schedule call was made: the paused timer resumes on entry and goes from 2 to 3.
    EXPECT_EQ(kept->ticks, 3);

    log.clear();
    // This also leaves no recorder in the running scene, so a later scene exit cannot write to the
    // local log after the test returns.
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child"}));
}

class ProbeLayer : public Layer {
  public:
    static ProbeLayer* make() {
        auto* l = new ProbeLayer();
        l->init();
        l->autorelease();
        return l;
    }
};

TEST_F(NodeTest, LayerRegistersOnlyWhileOnStage) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    // Gets the scene running, so that adding or removing the layer below takes effect at once,
    // with no further frame between the call and the check.
    frames(1);
    TouchDispatcher* touches = Director::instance().getTouchDispatcher();
    KeypadDispatcher* keys = Director::instance().getKeypadDispatcher();

    RefPtr<ProbeLayer> layer = ProbeLayer::make();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    // Off stage, the two switches are only remembered; registration waits until the layer enters.
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    EXPECT_FALSE(keys->isRegistered(layer.get()));

    scene->addChild(layer);
    EXPECT_TRUE(touches->isRegistered(layer.get()));
    EXPECT_TRUE(keys->isRegistered(layer.get()));
    EXPECT_EQ(touches->standardCount(), 1u);

    layer->setTouchMode(TouchMode::OneByOne);  // re-registers as targeted
    // The layer must leave the standard list as well as join the targeted one; being in both would
    // deliver a touch to it twice.
    EXPECT_EQ(touches->standardCount(), 0u);
    EXPECT_EQ(touches->targetedCount(), 1u);

    layer->setTouchEnabled(false);
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(touches->isRegistered(layer.get()));

    layer->removeFromParent();
    EXPECT_FALSE(touches->isRegistered(layer.get()));
    EXPECT_FALSE(keys->isRegistered(layer.get()));
    EXPECT_TRUE(layer->isTouchEnabled());  // the switch itself is kept for the next time on stage
}

TEST_F(NodeTest, LayerAndSceneAreWindowSizedAndIgnoreAnchor) {
    Layer* l = Layer::create();
    Scene* s = Scene::create();
    for (Node* n : {static_cast<Node*>(l), static_cast<Node*>(s)}) {
        EXPECT_EQ(n->getContentSize(), Size(768, 1024));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // Position is (0, 0) with a centred anchor, so without the ignore flag the box would start
        // at (-384, -512).
        expectRect(n->boundingBox(), 0, 0, 768, 1024);
    }
}

TEST_F(NodeTest, SceneConstructionHookSeesEveryScene) {
    int calls = 0;
    // The hook is static and outlives this test, while the lambda refers to a local counter. It
    // has to be cleared before the function returns.
    Scene::setConstructionHook([&](Scene* s) {
        ++calls;
        s->setAnchorPoint({0.5f, 0});
    });
    Scene* s = Scene::create();
    Scene::setConstructionHook(nullptr);
    EXPECT_EQ(calls, 1);
    // The hook's anchor replaces the default (0.5, 0.5), so it runs after the scene has set its
    // own defaults.
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0));
    Scene::create();
    EXPECT_EQ(calls, 1);
}

}  // namespace
