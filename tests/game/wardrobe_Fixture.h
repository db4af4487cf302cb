#pragma once
// Shared by the wardrobe's tests: the game test fixture on the generated asset pack (real picture
// sizes, so hit boxes are those of play), a fresh wardrobe for a chosen girl, and helpers that reach
// shelf buttons, column pages and thumbnails the way a child does: by touches at the points where
// the nodes show.
#include <string>
#include <vector>

#include "Classes/Dressup.h"
#include "Classes/GameGlobals.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/WardrobeCatalogue.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameTestSupport.h"

namespace wardrobetest {

inline const std::string kPackDir = VX_BINARY_DIR "/assets/pack/";

using vxtest::endsWith;

// The file a sprite shows, without the folder.
inline std::string imageOf(const vx::Sprite* s) {
    if (!s) return "";
    const std::string& key = s->imageFile();
    const size_t slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

inline const WardrobeCatalogue::Category& cat(WardrobeCategory c) {
    return WardrobeCatalogue::of(c);
}

class WardrobeTest : public vxtest::GameTest {
  protected:
    void SetUp() override {
        vxtest::GameTest::SetUp();
        ASSERT_TRUE(vx::FileSystem::instance().isFileExist(kPackDir + "dressupback.jpg"))
            << "the wardrobe tests read the generated pack: build the asset_pack target";
        // The test's own folder first, so a test can put a file of its own in front of the pack.
        vx::FileSystem::instance().setSearchPaths({assetDir(), kPackDir});
        registerGameHostMethods();
    }

    // A fresh wardrobe for `girl` as the running scene, on stage after one frame.
    Dressup* open(int girl = 1) {
        checkgirl1 = girl;
        seen_.clear();
        if (runningScene()) {
            vx::Director::instance().replaceScene(Dressup::scene());
            frames(1);
        } else {
            runScene(Dressup::scene());
        }
        return wardrobe();
    }

    // The running scene's wardrobe layer, or null.
    Dressup* wardrobe() const { return layer<Dressup>(); }

    // Where a node shows, in window space: the centre of its content.
    static vx::Vec2 centreOf(const vx::Node* n) {
        const vx::Size s = n->getContentSize();
        return n->convertToWorldSpace(vx::Vec2(s.width / 2, s.height / 2));
    }
    void tapNode(const vx::Node* n) {
        ASSERT_NE(n, nullptr);
        const vx::Vec2 p = centreOf(n);
        tap(p.x, p.y);
    }

    // Shelf page by the arrows, then the category's button.
    void openCategory(WardrobeCategory c) {
        Dressup* w = wardrobe();
        ASSERT_NE(w, nullptr);
        const int page = cat(c).shelfPage;
        for (int guard = 0; w->shelfPage < page && guard < 3; ++guard) tapNode(w->nextArrow);
        for (int guard = 0; w->shelfPage > page && guard < 3; ++guard) tapNode(w->prevArrow);
        ASSERT_EQ(w->shelfPage, page);
        tapNode(w->categoryButtons[c]);
        ASSERT_EQ(w->currentCategory, c);
    }

    // The column page of an entry in its category, 0 when it has no thumbnail.
    static int pageOf(WardrobeCategory c, int entry) {
        const auto& category = cat(c);
        for (int p = 1; p <= category.lastPage(); ++p)
            for (const auto& slot : category.page(p))
                if (slot.entry == entry) return p;
        return 0;
    }

    // Opens the category when it is not the open one and pages the column to the entry.
    void showEntry(WardrobeCategory c, int entry) {
        Dressup* w = wardrobe();
        ASSERT_NE(w, nullptr);
        const int page = pageOf(c, entry);
        ASSERT_GT(page, 0) << "no thumbnail for entry " << entry;
        if (w->currentCategory != c || w->itemPage > page) openCategory(c);
        for (int guard = 0; w->itemPage < page && guard < 5; ++guard) tapNode(w->pageNextArrow);
        ASSERT_EQ(w->itemPage, page);
    }

    // A touch down on the thumbnail (it fires on touch began), without letting a frame pass.
    void pressEntry(WardrobeCategory c, int entry) {
        showEntry(c, entry);
        const vx::Node* t = wardrobe()->thumbnail(c, entry);
        ASSERT_NE(t, nullptr);
        const vx::Vec2 p = centreOf(t);
        touchDown(p.x, p.y);
    }
    // A whole tap on the thumbnail: down, a frame, up, a frame.
    void choose(WardrobeCategory c, int entry) {
        pressEntry(c, entry);
        frames(1);
        const vx::Vec2 p = centreOf(wardrobe()->thumbnail(c, entry));
        touchUp(p.x, p.y);
        frames(1);
    }

    // Star bursts added to the layer since the last call.
    std::vector<vx::ParticleSystem*> newBursts() {
        std::vector<vx::ParticleSystem*> fresh;
        Dressup* w = wardrobe();
        if (!w) return fresh;
        for (vx::Node* child : w->getChildren()) {
            auto* p = dynamic_cast<vx::ParticleSystem*>(child);
            if (!p || p->getName() != "starBurst") continue;
            bool known = false;
            for (const auto& s : seen_) known = known || s.get() == p;
            if (known) continue;
            seen_.emplace_back(p);
            fresh.push_back(p);
        }
        return fresh;
    }

    // Files of the effects played since the audio events were last cleared.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const auto& e : vx::AudioEngine::instance().recentEvents())
            if (e.op == "playEffect") files.push_back(e.file);
        return files;
    }

    // Nodes of the layer with this name.
    int countNamed(const std::string& name) const {
        int n = 0;
        if (Dressup* w = wardrobe())
            for (vx::Node* child : w->getChildren()) n += child->getName() == name ? 1 : 0;
        return n;
    }

  private:
    std::vector<vx::RefPtr<vx::ParticleSystem>> seen_;
};

}  // namespace wardrobetest
