// Grid effects: the grid they give a node (kind, size, active only while running), their timing
// (tiles switched off and shrunk by time t, rows and columns split), shuffles and turn-offs that
// replay under a seed, grid reuse, and the shape of the 3D effects at telling moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"

using namespace vx;

namespace {

// Sixty of these make one second, so frames(30) is the middle of a 1 s effect and frames(60) its
// end.
constexpr float kFrame = 1.0f / 60.0f;

// Effects are driven in two ways: frames() steps them through the manager as in a running program,
// while at() jumps straight to a fraction of the effect and leaves its grid on the node for
// reading.
class GridTest : public ::testing::Test {
  protected:
    // With 400 x 400 a 4 x 4 grid has cells of 100 x 100, which the expected numbers below rely
    // on.
    void SetUp() override { node->setContentSize(Size(400, 400)); }
    // The manager lets go of its actions first, then the pool releases what was created during the
    // test.
    void TearDown() override {
        manager->removeAllActions();
        AutoreleasePool::instance().drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) manager->update(kFrame);
    }
    // Starting the action is what gives the node its grid, so a pointer or reference to the
    // earlier grid's data should not be used after another call. The action is not in the manager
    // and is not stopped here, so the deformed grid stays readable.
    void at(Action* a, float t) {
        a->startWithTarget(node.get());
        a->update(t);
    }
    // Null when the node has no grid or has one of the other kind. Tests use that to tell the two
    // kinds apart.
    TiledGrid3D* tiles() { return dynamic_cast<TiledGrid3D*>(node->getGrid()); }
    Grid3D* mesh() { return dynamic_cast<Grid3D*>(node->getGrid()); }
    // Measures the bottom edge alone, as height() below measures the left one. That is enough for
    // tiles that stay upright rectangles.
    static float width(const Quad3& q) { return q.br.x - q.bl.x; }
    static float height(const Quad3& q) { return q.tl.y - q.bl.y; }
    // Midpoint of the diagonal from bottom left to top right.
    static Vec2 centre(const Quad3& q) { return {(q.bl.x + q.tr.x) / 2, (q.bl.y + q.tr.y) / 2}; }
    // A tile that is switched off has its corners collapsed to the default Quad3, so comparing
    // with that value counts the hidden ones.
    int tilesOff() {
        int n = 0;
        for (const Quad3& q : tiles()->tiles()) n += q == Quad3() ? 1 : 0;
        return n;
    }

    RefPtr<ActionManager> manager = ActionManager::create();
    RefPtr<Node> node = Node::create();
};

// One effect with the grid it should create.
struct LifeCase {
    const char* name;
    // A factory, so the action is built inside the loop for the node of that case.
    std::function<Action*()> make;
    // True when the effect needs separate tiles, false when it bends a connected mesh.
    bool tiled;
    // The grid size expected on the node. Flips take no size and use 1 x 1, and a split into 3
    // becomes 1 x 3 for rows or 3 x 1 for columns.
    GridSize size;
};

TEST_F(GridTest, EachEffectGivesAnActiveGridWhileRunningAndSwitchesItOffAtTheEnd) {
    // Columns and rows differ, so an effect that swapped them would be caught.
    const GridSize g(6, 5);
    const LifeCase cases[] = {
        {"Shaky3D", [&] { return Shaky3D::create(1, g, 4, true); }, false, g},
        {"ShakyTiles3D", [&] { return ShakyTiles3D::create(1, g, 4, false); }, true, g},
        {"ShatteredTiles3D", [&] { return ShatteredTiles3D::create(1, g, 4, true); }, true, g},
        {"Waves3D", [&] { return Waves3D::create(1, g, 3, 20); }, false, g},
        {"Liquid", [&] { return Liquid::create(1, g, 3, 20); }, false, g},
        {"WavesTiles3D", [&] { return WavesTiles3D::create(1, g, 3, 20); }, true, g},
        {"JumpTiles3D", [&] { return JumpTiles3D::create(1, g, 3, 20); }, true, g},
        {"Waves", [&] { return Waves::create(1, g, 3, 20, true, true); }, false, g},
        {"Ripple3D", [&] { return Ripple3D::create(1, g, Vec2(200, 200), 150, 2, 30); }, false, g},
        {"Twirl", [&] { return Twirl::create(1, g, Vec2(200, 200), 2, 1); }, false, g},
        {"Lens3D", [&] { return Lens3D::create(1, g, Vec2(200, 200), 150); }, false, g},
        {"FlipX3D", [] { return FlipX3D::create(1); }, false, GridSize(1, 1)},
        {"FlipY3D", [] { return FlipY3D::create(1); }, false, GridSize(1, 1)},
        {"ShuffleTiles", [&] { return ShuffleTiles::create(1, g, 9); }, true, g},
        {"FadeOutTRTiles", [&] { return FadeOutTRTiles::create(1, g); }, true, g},
        {"FadeOutBLTiles", [&] { return FadeOutBLTiles::create(1, g); }, true, g},
        {"FadeOutUpTiles", [&] { return FadeOutUpTiles::create(1, g); }, true, g},
        {"FadeOutDownTiles", [&] { return FadeOutDownTiles::create(1, g); }, true, g},
        {"TurnOffTiles", [&] { return TurnOffTiles::create(1, g); }, true, g},
        {"SplitRows", [] { return SplitRows::create(1, 3); }, true, GridSize(1, 3)},
        {"SplitCols", [] { return SplitCols::create(1, 3); }, true, GridSize(3, 1)},
        {"PageTurn3D", [&] { return PageTurn3D::create(1, g); }, false, g},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so the grid found on it cannot come from the effect before.
        node = Node::create();
        node->setContentSize(Size(400, 300));
        manager->addAction(c.make(), node.get(), false);
        // Read before any update, so the grid must exist as soon as the action is added. The node
        // still holds it after the effect ends, which is why the pointer can be used for the last
        // check.
        GridBase* grid = node->getGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(dynamic_cast<TiledGrid3D*>(grid) != nullptr, c.tiled);
        EXPECT_EQ(grid->getGridSize(), c.size);
        EXPECT_EQ(grid->getAreaSize(), Size(400, 300));
        frames(30);
        EXPECT_TRUE(grid->isActive());
        frames(30);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u);
        EXPECT_FALSE(grid->isActive());
    }
}

TEST_F(GridTest, TurnOffTilesSwitchesOffFloorOfTTimesTheTiles) {
    const struct {
        float t;
        int off;
    } cases[] = {{0, 0}, {0.1f, 1}, {0.25f, 4}, {0.5f, 8}, {0.99f, 15}, {1, 16}};
    // Fixes the order in which tiles go off, so a failure can be repeated. The counts themselves
    // do not depend on it.
    Random::instance().seed(3);
    TurnOffTiles* a = TurnOffTiles::create(1, GridSize(4, 4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        // The same action is started again for each time. With 16 tiles, t = 0.1 gives 1.6 and so
        // 1 tile off, and t = 0.99 gives 15.84 and so 15.
        at(a, c.t);
        EXPECT_EQ(tilesOff(), c.off);
    }
    // Through the manager too: a quarter of a second of a one-second effect.
    manager->addAction(TurnOffTiles::create(1, GridSize(4, 4)), node.get(), false);
    frames(15);
    EXPECT_EQ(tilesOff(), 4);
}

// The tiles in the order they go off, reading the grid after each tile's share of time.
std::vector<std::pair<float, float>> offOrder(TiledGrid3D* grid, Action* a, int tiles) {
    std::vector<std::pair<float, float>> order;
    // Remembers tiles already recorded, because a tile stays off in the later steps and would
    // otherwise be listed again.
    std::set<std::pair<float, float>> seen;
    for (int k = 1; k <= tiles; ++k) {
        // Time k / tiles switches off exactly k tiles, so each step adds one new tile and the list
        // shows the true order. With larger steps, tiles going off together would be listed in
        // scan order instead.
        a->update(float(k) / float(tiles));
        for (int y = 0; y < grid->getGridSize().rows; ++y)
            for (int x = 0; x < grid->getGridSize().cols; ++x)
                if (grid->tile(x, y) == Quad3() && seen.insert({float(x), float(y)}).second)
                    order.push_back({x, y});
    }
    return order;
}

TEST_F(GridTest, TurnOffOrderReplaysUnderTheSameSeed) {
    auto runWith = [&](std::function<Action*()> make) {
        Action* a = make();
        a->startWithTarget(node.get());
        // tiles() is called after the start, since starting the action installs the grid that
        // offOrder() reads.
        return offOrder(tiles(), a, 16);
    };
    Random::instance().seed(11);
    auto first = runWith([] { return TurnOffTiles::create(1, GridSize(4, 4)); });
    // Without a seed of its own the effect draws from the engine's random stream, so the stream
    // has to be reset just before the action is made.
    Random::instance().seed(11);
    auto again = runWith([] { return TurnOffTiles::create(1, GridSize(4, 4)); });
    EXPECT_EQ(first, again);
    // Sixteen entries mean that each tile went off once by t = 1. Two empty lists would also have
    // compared equal.
    EXPECT_EQ(first.size(), 16u);
    Random::instance().seed(12);
    auto seededA = runWith([] { return TurnOffTiles::create(1, GridSize(4, 4), 5); });
    // The engine's stream is deliberately seeded differently from the run before, while both
    // actions get the seed 5.
    Random::instance().seed(99);
    auto seededB = runWith([] { return TurnOffTiles::create(1, GridSize(4, 4), 5); });
    EXPECT_EQ(seededA, seededB);  // an explicit seed does not depend on the engine's stream
}

TEST_F(GridTest, TileFadesShrinkEachTileByItsShareAtMidTime) {
    // 4 x 4 tiles of 100 x 100 at t = 0.5.
    auto pow6 = [](double v) { return std::pow(v, 6); };
    const struct {
        const char* name;
        std::function<Action*()> make;
        int x, y;
        // Share of the side length that is left, with 0 for a tile that is off. At t = 0.5 the TR
        // front stands at (2, 2), and the share is ((x + y) / 4) to the sixth power: tile (1, 1)
        // gives 0.5 to the sixth, or 1.5625 units of 100. For BL the ratio is turned over, so tile
        // (3, 3) gets 4 / 6. The Up and Down rows compare row numbers alone, such as 1 / 2 and 2 /
        // 3.
        double kept;
        // Set for the Up and Down fades, which flatten a tile and leave its width at 100.
        bool heightOnly;
    } cases[] = {
        {"TR: the corner it starts from is off", [] { return FadeOutTRTiles::create(1, GridSize(4, 4)); }, 0,
         0, 0, false},
        {"TR: next to it, nearly gone", [] { return FadeOutTRTiles::create(1, GridSize(4, 4)); }, 1, 0,
         pow6(0.25), false},
        {"TR: on the way", [] { return FadeOutTRTiles::create(1, GridSize(4, 4)); }, 1, 1, pow6(0.5), false},
        {"TR: the front line is whole", [] { return FadeOutTRTiles::create(1, GridSize(4, 4)); }, 2, 2, 1,
         false},
        {"TR: far corner untouched", [] { return FadeOutTRTiles::create(1, GridSize(4, 4)); }, 3, 3, 1,
         false},
        {"BL: far corner shrinking", [] { return FadeOutBLTiles::create(1, GridSize(4, 4)); }, 3, 3,
         pow6(4.0 / 6), false},
        {"BL: front line whole", [] { return FadeOutBLTiles::create(1, GridSize(4, 4)); }, 2, 2, 1, false},
        {"Up: bottom row off", [] { return FadeOutUpTiles::create(1, GridSize(4, 4)); }, 2, 0, 0, true},
        {"Up: second row flattening", [] { return FadeOutUpTiles::create(1, GridSize(4, 4)); }, 2, 1,
         pow6(0.5), true},
        {"Up: upper rows whole", [] { return FadeOutUpTiles::create(1, GridSize(4, 4)); }, 2, 3, 1, true},
        {"Down: top row flattening", [] { return FadeOutDownTiles::create(1, GridSize(4, 4)); }, 1, 3,
         pow6(2.0 / 3), true},
        {"Down: bottom row whole", [] { return FadeOutDownTiles::create(1, GridSize(4, 4)); }, 1, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.make(), 0.5f);
        const Quad3 q = tiles()->tile(c.x, c.y);
        // A tile that is off has lost its place as well as its size, so the centre checks below
        // would fail for it.
        if (c.kept == 0) {
            EXPECT_EQ(q, Quad3());
            continue;
        }
        EXPECT_NEAR(width(q), c.heightOnly ? 100 : 100 * c.kept, 1e-3);
        EXPECT_NEAR(height(q), 100 * c.kept, 1e-3);
        // The centre stays where it was, which shows that a tile shrinks evenly from opposite
        // sides and not towards a corner.
        EXPECT_NEAR(centre(q).x, 100 * c.x + 50, 1e-3);
        EXPECT_NEAR(centre(q).y, 100 * c.y + 50, 1e-3);
    }
}

TEST_F(GridTest, SplitsSlideAlternateRowsAndColumnsOut) {
    // Half way, a row has moved half of the 400 width: even rows to the right, odd rows to the
    // left, with their height in the grid unchanged.
    at(SplitRows::create(1, 4), 0.5f);
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(tiles()->tile(0, y).bl.x, y % 2 == 0 ? 200 : -200, 1e-3);
        EXPECT_NEAR(tiles()->tile(0, y).bl.y, 100 * y, 1e-3);
    }
    // At the end a column has moved the full 400 height, so nothing of it is left in the node's
    // area. Its x stays at 400 / 2 = 200 for the second column.
    at(SplitCols::create(1, 2), 1.0f);
    EXPECT_NEAR(tiles()->tile(0, 0).bl.y, 400, 1e-3);   // gone off the top
    EXPECT_NEAR(tiles()->tile(1, 0).bl.y, -400, 1e-3);  // and off the bottom
    EXPECT_NEAR(tiles()->tile(1, 0).bl.x, 200, 1e-3);
}

TEST_F(GridTest, ShuffleTilesSendsTilesToAPermutationOfPlacesFixedByTheSeed) {
    // Returns the bottom left corners in the grid's own tile order, so entry i is the same tile in
    // each result and two layouts can be compared entry by entry.
    auto layout = [&](unsigned seed, float t) {
        at(ShuffleTiles::create(1, GridSize(5, 4), seed), t);
        std::vector<std::pair<float, float>> places;
        for (const Quad3& q : tiles()->tiles()) places.push_back({q.bl.x, q.bl.y});
        return places;
    };
    auto end = layout(21, 1);
    // Sorting removes the question of which tile went where. If the sorted corners match the
    // sorted cells, each cell of 80 x 100 is taken exactly once.
    auto sorted = end;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<float, float>> cells;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) cells.push_back({x * 80.0f, y * 100.0f});
    std::sort(cells.begin(), cells.end());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR(sorted[i].first, cells[i].first, 1e-3);
        EXPECT_NEAR(sorted[i].second, cells[i].second, 1e-3);
    }
    EXPECT_EQ(layout(21, 1), end);
    EXPECT_NE(layout(22, 1), end);
    // Tiles travel in a straight line at even speed, so at half time each one is midway between
    // its own cell and its destination.
    auto half = layout(21, 0.5f);
    // The original corners are not changed by the effect. The reference points into the current
    // grid and is good because no further effect starts before the loop ends.
    const auto& orig = tiles()->originalTiles();
    for (size_t i = 0; i < half.size(); ++i) {
        EXPECT_NEAR(half[i].first, (orig[i].bl.x + end[i].first) / 2, 1e-3);
        EXPECT_NEAR(half[i].second, (orig[i].bl.y + end[i].second) / 2, 1e-3);
    }
}

TEST_F(GridTest, ReuseGridHandsTheDeformedGridToTheNextEffect) {
    GridBase* afterWaves = nullptr;
    // Runs between the two effects and notes which grid the wave leaves behind.
    auto grab = CallFuncN::create([&](Node* n) { afterWaves = n->getGrid(); });
    manager->addAction(
        Sequence::create(Waves3D::create(0.1f, GridSize(4, 4), 1, 10), grab, ReuseGrid::create(1),
                         Lens3D::create(0.1f, GridSize(4, 4), Vec2(200, 200), 100), nullptr),
        node.get(), false);
    // The wave takes 6 frames, so the seventh is inside the lens effect. Finding the same pointer
    // then shows that the lens took over the existing grid.
    frames(7);
    EXPECT_EQ(node->getGrid(), afterWaves);
    EXPECT_TRUE(node->getGrid()->isActive());
    // The lens has used up the one reuse that ReuseGrid allowed, so an effect after it would start
    // afresh.
    EXPECT_EQ(node->getGrid()->getReuseGrid(), 0);
    // Thirteen frames in total pass the 0.2 s of both effects.
    frames(6);
    EXPECT_FALSE(node->getGrid()->isActive());

    // Without ReuseGrid, or when the kind differs, the next effect starts on a fresh grid.
    vxtest::LogCapture logs;
    at(Waves3D::create(1, GridSize(4, 4), 1, 10), 0.5f);
    GridBase* first = node->getGrid();
    // Keeps the first grid alive. If it were freed, the new grid could be placed at the same
    // address and the comparison of pointers would fail for no real reason.
    RefPtr<GridBase> keep = first;
    at(Waves3D::create(1, GridSize(4, 4), 1, 10), 0.5f);
    EXPECT_NE(node->getGrid(), first);
    // Reuse is allowed here, but the wave's grid is a mesh and the next effect needs tiles. It
    // must therefore get a new grid and report it.
    node->getGrid()->setReuseGrid(1);
    at(FadeOutTRTiles::create(1, GridSize(4, 4)), 0.5f);
    EXPECT_NE(tiles(), nullptr);
    // Exactly one message: replacing the grid earlier, when no reuse had been asked for, is normal
    // and logs nothing.
    EXPECT_EQ(logs.count("cannot be reused"), 1u);
}

TEST_F(GridTest, StopGridSwitchesTheGridOff) {
    manager->addAction(Sequence::create(Waves3D::create(0.1f, GridSize(2, 2), 1, 5), ReuseGrid::create(1),
                                        StopGrid::create(), nullptr),
                       node.get(), false);
    // Six frames complete the 0.1 s wave, and the two instants behind it run in that same frame.
    frames(6);
    EXPECT_FALSE(node->getGrid()->isActive());
    RefPtr<Node> plain = Node::create();
    StopGrid* stop = StopGrid::create();
    stop->startWithTarget(plain.get());
    stop->update(1);  // no grid: nothing to do, no crash
}

TEST_F(GridTest, ThreeDEffectsHaveTheirShapeAtTellingMoments) {
    // Page turn: flat at the start, folded onto the left edge at the end.
    at(PageTurn3D::create(1, GridSize(8, 8)), 0);
    // Eight cells have nine vertices along a side, so the index runs to 8 inclusive. The diagonal
    // covers each row and each column once.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_NEAR(mesh()->vertex(i, i).x, mesh()->originalVertex(i, i).x, 1e-2);
        EXPECT_NEAR(mesh()->vertex(i, i).y, mesh()->originalVertex(i, i).y, 1e-2);
    }
    at(PageTurn3D::create(1, GridSize(8, 8)), 1);
    for (const Vec3& v : mesh()->vertices()) {
        EXPECT_NEAR(v.x, 0, 0.5);
        // Height and depth have no exact expectation here, but a division or angle going wrong at
        // the very end would show as infinity or NaN.
        EXPECT_TRUE(std::isfinite(v.y) && std::isfinite(v.z));
    }
    // A flip is edge-on half way and mirrored at the end.
    at(FlipX3D::create(1), 0.5f);
    // The flip's mesh is a single cell, and half way its corners all lie on the middle line, x =
    // 400 / 2.
    for (const Vec3& v : mesh()->vertices()) EXPECT_NEAR(v.x, 200, 1e-3);
    at(FlipX3D::create(1), 1);
    // Opposite corners are checked, so a mesh that merely collapsed or slid aside would not pass
    // as mirrored.
    EXPECT_NEAR(mesh()->vertex(0, 0).x, 400, 1e-3);
    EXPECT_NEAR(mesh()->vertex(1, 1).x, 0, 1e-3);
    at(FlipY3D::create(1), 1);
    EXPECT_NEAR(mesh()->vertex(0, 0).y, 400, 1e-3);
    // A lens is highest at its centre and flat outside its radius.
    at(Lens3D::create(1, GridSize(4, 4), Vec2(200, 200), 150), 0.3f);
    // Vertex (2, 2) lies exactly on the centre (200, 200) and should rise to 0.7 of the radius,
    // which is 105.
    EXPECT_NEAR(mesh()->vertex(2, 2).z, 150 * 0.7, 1e-3);
    // The corner is about 283 units from the centre, beyond the radius of 150, so it must stay at
    // exactly 0.
    EXPECT_EQ(mesh()->vertex(0, 0).z, 0);
    // A ripple leaves everything beyond its radius alone.
    at(Ripple3D::create(1, GridSize(4, 4), Vec2(0, 0), 150, 2, 30), 0.3f);
    // Vertex (4, 4) is about 566 units from the ripple's origin and must not move at all, while
    // (1, 0), 100 units away, is inside the radius of 150 and must.
    EXPECT_EQ(mesh()->vertex(4, 4), mesh()->originalVertex(4, 4));
    EXPECT_NE(mesh()->vertex(1, 0).z, 0);
    // A twirl is undone at both ends.
    for (float t : {0.0f, 1.0f}) {
        at(Twirl::create(1, GridSize(4, 4), Vec2(200, 200), 3, 2), t);
        for (size_t i = 0; i < mesh()->vertices().size(); ++i) {
            EXPECT_NEAR(mesh()->vertices()[i].x, mesh()->originalVertices()[i].x, 1e-2);
            EXPECT_NEAR(mesh()->vertices()[i].y, mesh()->originalVertices()[i].y, 1e-2);
        }
    }
    // Jumping tiles move as a checkerboard.
    at(JumpTiles3D::create(1, GridSize(4, 4), 1, 20), 0.25f);
    // A quarter of the way through a single jump the wave is at its peak, so one tile stands at
    // the full 20 and its neighbour at -20.
    EXPECT_NEAR(tiles()->tile(0, 0).bl.z, 20, 1e-3);
    EXPECT_NEAR(tiles()->tile(1, 0).tr.z, -20, 1e-3);
}

TEST_F(GridTest, ShakingStaysWithinItsRange) {
    // No seed is needed, because the limits must hold for whatever offsets are drawn. The last
    // argument turns shaking in depth off, hence z is exactly 0.
    at(Shaky3D::create(1, GridSize(4, 4), 3, false), 0.5f);
    for (size_t i = 0; i < mesh()->vertices().size(); ++i) {
        const Vec3 d = mesh()->vertices()[i] - mesh()->originalVertices()[i];
        EXPECT_LE(std::fabs(d.x), 3);
        EXPECT_LE(std::fabs(d.y), 3);
        EXPECT_EQ(d.z, 0);
    }
    // Shattered tiles break once and stay broken.
    ShatteredTiles3D* s = ShatteredTiles3D::create(1, GridSize(4, 4), 5, true);
    at(s, 0.1f);
    // This has to be a copy. A reference would follow the grid, and the comparison after the
    // second update would compare the tiles with themselves.
    const std::vector<Quad3> broken = tiles()->tiles();
    s->update(0.7f);
    EXPECT_EQ(tiles()->tiles(), broken);
    // Guards against an empty success: tiles that had never been shattered would also have stayed
    // the same.
    EXPECT_NE(broken, tiles()->originalTiles());
}

TEST_F(GridTest, ANodeWithoutASizeGetsAWindowSizedGrid) {
    RefPtr<Node> bare = Node::create();
    Waves3D* w = Waves3D::create(1, GridSize(3, 3), 1, 1);
    w->startWithTarget(bare.get());
    ASSERT_NE(bare->getGrid(), nullptr);
    EXPECT_EQ(bare->getGrid()->getAreaSize(), Size(768, 1024));
    // The action was started by hand and is in no manager, so the test ends it itself.
    w->stop();
}

TEST_F(GridTest, GridDataStaysInBoundsAndRaisesEmptySizes) {
    vxtest::LogCapture logs;
    RefPtr<Grid3D> g = Grid3D::create(GridSize(0, 2), Size(100, 100));
    // Zero columns are raised to one, while the valid row count is kept. One cell by two then
    // needs 2 * 3 = 6 vertices, and the correction is logged once.
    EXPECT_EQ(g->getGridSize(), GridSize(1, 2));
    EXPECT_EQ(g->vertices().size(), 6u);
    EXPECT_EQ(logs.count("Grid"), 1u);
    g->setVertex(5, 5, Vec3(1, 1, 1));  // ignored
    // Reading outside the grid gives the zero vector, which also shows that the write above was
    // not stored anywhere this read could find.
    EXPECT_EQ(g->vertex(5, 5), Vec3());
    // Indices run to the cell count inclusive, so (1, 2) is the last vertex and sits on the far
    // corner of the area.
    EXPECT_EQ(g->vertex(1, 2), Vec3(100, 100, 0));
    RefPtr<TiledGrid3D> t = TiledGrid3D::create(GridSize(2, 2), Size(100, 50));
    // Tiles are 50 x 25 here. The corners are listed bottom left, bottom right, top left, top
    // right, starting from (50, 25) for the upper right tile.
    EXPECT_EQ(t->tile(1, 1), (Quad3{{50, 25, 0}, {100, 25, 0}, {50, 50, 0}, {100, 50, 0}}));
    // Column 2 is one past the end: unlike vertices, tiles are numbered to the count minus one.
    EXPECT_EQ(t->tile(2, 0), Quad3());
}

}  // namespace
