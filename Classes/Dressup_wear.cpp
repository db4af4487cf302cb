// Choosing items: the thumbnail handlers, their delayed steps and the wear rules between tops,
// bottoms and dresses. Each category's counter (GameGlobals.h) holds the entry it wears, 0 for
// none: a tap on the entry the counter holds takes the item off, any other tap puts it on.
#include <string>

#include "DesignSpace.h"
#include "Dressup.h"
#include "GameGlobals.h"
#include "TIVDelayTime.h"
#include "TIVHide.h"
#include "TIVImage.h"
#include "TIVMoveTo.h"
#include "TIVParticle.h"
#include "TIVRepeatForever.h"
#include "TIVScaleTo.h"
#include "TIVSequence.h"
#include "TIVShow.h"
#include "TIVSound.h"
#include "TIVTimer.h"
#include "WardrobeCatalogue.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"

namespace {

using Catalogue = WardrobeCatalogue;

// The entry the build dresses the girl in: for tops, bottoms and dresses the default garment.
int defaultEntry(WardrobeCategory category) {
    return Catalogue::of(category).builtEntry;
}

}  // namespace

// --- Lookups

int& Dressup::counter(WardrobeCategory category) const {
    static int none = 0;
    const Catalogue::Category* cat = Catalogue::find(category);
    return cat ? *cat->counter : none;
}

TIVImage* Dressup::garmentImage(WardrobeCategory category) const {
    const Catalogue::Category* cat = Catalogue::find(category);
    return cat ? this->*cat->garment : nullptr;
}

void Dressup::changeGarment(WardrobeCategory category, int entry) {
    if (TIVImage* picture = garmentImage(category))
        picture->imageChange(wardrobe::entryFile(Catalogue::of(category).garmentPattern, entry).c_str());
}

// --- The common steps

void Dressup::chooseItem(WardrobeCategory category, vx::Ref* sender) {
    const Catalogue::Category& cat = Catalogue::of(category);
    auto* tapped = dynamic_cast<vx::Node*>(sender);

    categoryUsed[cat.usedIndex] = true;
    if (tempsound != 1) TIVSound::playEffect("item_selection_3.mp3");

    const int n = (tapped ? tapped->getTag() : 0) - cat.tagBase;
    if (category == CategoryTop) chosenTop = n;
    if (category == CategoryBottom) chosenBottom = n;
    if (category == CategoryHair) chosenHair = n;
    if (category == CategoryGloves) chosenGloves = n;

    for (vx::MenuItemImage* item : thumbnails[category]) {
        if (!item) continue;
        item->stopAllActions();
        item->setScaleX(sx_);  // at rest, as built
        item->setScaleY(sy_);
    }
    if (tapped) {
        tapped->runAction(TIVRepeatForever::applyRepeatForever(TIVSequence::applySequence(
            TIVScaleTo::applyScale(0.5f, 0.9f * sm_), TIVScaleTo::applyScale(0.5f, sm_), nullptr)));
    }

    if (n < 1 || n > cat.lastEntry) return;
    int& worn = counter(category);
    const bool takeOff = worn == n;

    switch (category) {
        case CategoryTop:
            if (!takeOff) {
                setShown(dressImage, false);
                flySparkle(category);
                scheduleStep(category);
                worn = n;
            } else {
                changeGarment(CategoryTop, defaultEntry(CategoryTop));
                worn = 0;
                if (n >= 3) setShown(dressImage, false);
            }
            return;
        case CategoryBottom:
            if (!takeOff) {
                setShown(dressImage, false);
                flySparkle(category);
                scheduleStep(category);
                worn = n;
            } else {
                changeGarment(CategoryBottom, defaultEntry(CategoryBottom));
                worn = 0;
            }
            return;
        case CategoryDress:
            // Only a dress put on is worn. The counter outlives a top or bottom that replaced the
            // dress, so a take-off may find it hidden; marking it worn then would make the next top
            // or bottom throw away the other garment the girl has on.
            if (!takeOff) {
                dressWorn = true;
                setShown(dressImage, true);
                setShown(topImage, false);
                setShown(bottomImage, false);
                changeGarment(CategoryDress, n);
                flySparkle(category);
                scheduleStep(category);
                worn = n;
            } else {
                // Still a dress: the default one.
                changeGarment(CategoryDress, defaultEntry(CategoryDress));
                worn = 0;
            }
            return;
        case CategoryHair:
            // The girl always wears a hair picture; a second tap only forgets the choice.
            if (!takeOff) flySparkle(category);
            scheduleStep(category);
            worn = takeOff ? 0 : n;
            return;
        default:
            break;
    }

    if (takeOff) {
        takeOffAccessory(category);
        return;
    }
    putOnAccessory(category, n);
    if (category == CategoryGloves) {
        // No second touch on this glove until its stars have burst.
        if (auto* item = dynamic_cast<vx::MenuItem*>(sender)) item->setEnabled(false);
    }
}

void Dressup::putOnAccessory(WardrobeCategory category, int entry) {
    TIVImage* picture = garmentImage(category);
    setShown(picture, true);
    changeGarment(category, entry);
    blink(picture);
    flySparkle(category);
    scheduleStep(category);
    counter(category) = entry;
}

void Dressup::takeOffAccessory(WardrobeCategory category) {
    TIVImage* picture = garmentImage(category);
    // A blink still running would show the picture again after it was taken off.
    if (picture) picture->stopAllActions();
    setShown(picture, false);
    counter(category) = 0;
}

void Dressup::flySparkle(WardrobeCategory category) {
    if (!sparkle) return;
    const Catalogue::Point target = Catalogue::of(category).sparkleTarget;
    const vx::Vec2 to = design(target.x, target.y);
    sparkle->setPosition(getposX, getposY);
    sparkle->runAction(TIVMoveTo::applyMove(0.2f, to.x, to.y));
    sparkle->resetSystem();
}

void Dressup::blink(vx::Node* picture) {
    if (!picture) return;
    picture->runAction(TIVSequence::applySequence(TIVHide::create(), TIVDelayTime::applyDelayTime(0.2f),
                                                  TIVShow::create(), nullptr));
}

// A request for a step that is still pending only updates its interval, so quick taps in one
// category lead to one run of the step, which reads the state as it is then.
void Dressup::scheduleStep(WardrobeCategory category) {
    const Catalogue::Category& cat = Catalogue::of(category);
    if (cat.stepNextFrame)
        TIVTimer::TIVSchedule(this, cat.step, 0, 0, 0);
    else
        TIVTimer::TIVSchedule(this, cat.step, 0.2f, 0, 0.1f);
}

void Dressup::burst(WardrobeCategory category) {
    if (sparkle) sparkle->stopSystem();
    const Catalogue::Category& cat = Catalogue::of(category);
    for (int i = 0; i < cat.burstCount; ++i) {
        const vx::Vec2 at = design(cat.bursts[i].x, cat.bursts[i].y);
        vx::ParticleSystem* stars =
            DesignSpace::addParticle(this, "Stars Explosion.plist", at, sx_, sy_, 15, "starBurst");
        if (!stars) continue;
        stars->setAutoRemoveOnFinish(true);
        starBurst = stars;
    }
}

// --- Handlers

void Dressup::pnaeltopclick(vx::Ref* sender) {
    chooseItem(CategoryTop, sender);
}
void Dressup::pnaelbottomclick(vx::Ref* sender) {
    chooseItem(CategoryBottom, sender);
}
void Dressup::pnaeldressclick(vx::Ref* sender) {
    chooseItem(CategoryDress, sender);
}
void Dressup::pnaelhairclick(vx::Ref* sender) {
    chooseItem(CategoryHair, sender);
}
void Dressup::pnaelsoksclick(vx::Ref* sender) {
    chooseItem(CategorySocks, sender);
}
void Dressup::pnaelshoesclick(vx::Ref* sender) {
    chooseItem(CategoryShoes, sender);
}
void Dressup::pnaelneckleasclick(vx::Ref* sender) {
    chooseItem(CategoryNecklace, sender);
}
void Dressup::pnaelhandobjectclick(vx::Ref* sender) {
    chooseItem(CategoryHandbag, sender);
}
void Dressup::pnaelhairbandclick(vx::Ref* sender) {
    chooseItem(CategoryHairBand, sender);
}
void Dressup::pnaelglovesclick(vx::Ref* sender) {
    chooseItem(CategoryGloves, sender);
}
void Dressup::pnaelearringclick(vx::Ref* sender) {
    chooseItem(CategoryEarrings, sender);
}
void Dressup::pnaelbresleatclick(vx::Ref* sender) {
    chooseItem(CategoryBracelet, sender);
}

// --- Delayed steps

void Dressup::timerpartitop(float) {
    burst(CategoryTop);
    setShown(dressImage, false);
    if (dressWorn) {
        setShown(bottomImage, true);
        changeGarment(CategoryBottom, defaultEntry(CategoryBottom));
        dressWorn = false;
    }
    setShown(topImage, true);
    changeGarment(CategoryTop, chosenTop);
}

void Dressup::timerbottom(float) {
    burst(CategoryBottom);
    if (dressWorn) {
        setShown(topImage, true);
        setShown(dressImage, false);
        changeGarment(CategoryTop, defaultEntry(CategoryTop));
        dressWorn = false;
    }
    setShown(bottomImage, true);
    changeGarment(CategoryBottom, chosenBottom);
}

void Dressup::partidress(float) {
    burst(CategoryDress);
}

void Dressup::partihair(float) {
    burst(CategoryHair);
    changeGarment(CategoryHair, chosenHair);
}

void Dressup::partisoks(float) {
    burst(CategorySocks);
}
void Dressup::partishoes(float) {
    burst(CategoryShoes);
}
void Dressup::partineckleas(float) {
    burst(CategoryNecklace);
}
void Dressup::partihandbag(float) {
    burst(CategoryHandbag);
}
void Dressup::timerhairband(float) {
    burst(CategoryHairBand);
}
void Dressup::partiearring(float) {
    burst(CategoryEarrings);
}
void Dressup::partibreslet(float) {
    burst(CategoryBracelet);
}

void Dressup::partigloves(float) {
    burst(CategoryGloves);
    if (vx::MenuItemImage* item = thumbnail(CategoryGloves, chosenGloves)) item->setEnabled(true);
    // Two gloves tapped before one step ran share that step: the earlier one must not stay
    // untouchable for the rest of the visit. Only handler-disabled gloves are ever disabled.
    for (vx::MenuItemImage* item : thumbnails[CategoryGloves])
        if (item) item->setEnabled(true);
}
