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
#include "TIVString.h"
#include "TIVTimer.h"
#include "WardrobeCatalogue.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"

namespace {

struct Point {
    float x, y;
};

// Per category: the garment's file pattern, where the sparkle flies, the delayed step, whether it
// runs on the next frame (else 0.1 s later) and where its stars burst.
struct Wear {
    const char* pattern;
    Point sparkleTarget;
    vx::SEL_SCHEDULE step;
    bool nextFrame;
    int burstCount;
    Point bursts[2];
};

const Wear kWear[kWardrobeCategoryCount + 1] = {
    {},
    {"dressup (%d).png", {370, 450}, vx_schedule_selector(Dressup::timerbottom), true, 1, {{370, 450}}},
    {"character_bresleat_ (%d).png",
     {496, 555},
     vx_schedule_selector(Dressup::partibreslet),
     false,
     1,
     {{469, 555}}},
    {"ear_ring (%d).png",
     {390, 805},
     vx_schedule_selector(Dressup::partiearring),
     false,
     2,
     {{390, 805}, {315, 805}}},
    {"hand_glover (%d).png",
     {520, 530},
     vx_schedule_selector(Dressup::partigloves),
     false,
     2,
     {{520, 530}, {250, 530}}},
    {"Hair_Band (%d).png", {385, 900}, vx_schedule_selector(Dressup::timerhairband), false, 1, {{370, 900}}},
    {"Top (%d).png", {370, 650}, vx_schedule_selector(Dressup::timerpartitop), true, 1, {{370, 650}}},
    {"hair (%d).png", {385, 900}, vx_schedule_selector(Dressup::partihair), false, 1, {{350, 900}}},
    {"Nackless (%d).png", {360, 720}, vx_schedule_selector(Dressup::partineckleas), false, 1, {{360, 720}}},
    {"Hand_bagg_%d.png", {503, 480}, vx_schedule_selector(Dressup::partihandbag), false, 1, {{503, 480}}},
    {"Shoes (%d).png", {354, 220}, vx_schedule_selector(Dressup::partishoes), false, 1, {{350, 220}}},
    {"Soks (%d).png", {350, 240}, vx_schedule_selector(Dressup::partisoks), false, 1, {{350, 240}}},
    {"Dress_ipad (%d).png", {396, 670}, vx_schedule_selector(Dressup::partidress), true, 1, {{370, 650}}},
};

const char* entryFile(const char* pattern, int entry) {
    return TIVString::stringWithFormat(pattern, entry)->fetchstring();
}

}  // namespace

// --- Lookups

int& Dressup::counter(WardrobeCategory category) const {
    switch (category) {
        case CategoryBottom:
            return countbottom;
        case CategoryBracelet:
            return countbreslet;
        case CategoryEarrings:
            return countearring;
        case CategoryGloves:
            return countgloves;
        case CategoryHairBand:
            return counthairband;
        case CategoryTop:
            return counttop;
        case CategoryHair:
            return counthair;
        case CategoryNecklace:
            return countneckleas;
        case CategoryHandbag:
            return counthandbag;
        case CategoryShoes:
            return countshoes;
        case CategorySocks:
            return countsoka;
        case CategoryDress:
            return countdress;
    }
    static int none = 0;
    return none;
}

TIVImage* Dressup::garmentImage(WardrobeCategory category) const {
    switch (category) {
        case CategoryBottom:
            return bottomImage;
        case CategoryBracelet:
            return braceletImage;
        case CategoryEarrings:
            return earringsImage;
        case CategoryGloves:
            return glovesImage;
        case CategoryHairBand:
            return hairBandImage;
        case CategoryTop:
            return topImage;
        case CategoryHair:
            return hairImage;
        case CategoryNecklace:
            return necklaceImage;
        case CategoryHandbag:
            return handbagImage;
        case CategoryShoes:
            return shoesImage;
        case CategorySocks:
            return socksImage;
        case CategoryDress:
            return dressImage;
    }
    return nullptr;
}

// --- The common steps

void Dressup::chooseItem(WardrobeCategory category, vx::Ref* sender) {
    const WardrobeCatalogue::Category& cat = WardrobeCatalogue::of(category);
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
                changeImage(topImage, "Top (1).png");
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
                changeImage(bottomImage, "dressup (1).png");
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
                changeImage(dressImage, entryFile(kWear[category].pattern, n));
                flySparkle(category);
                scheduleStep(category);
                worn = n;
            } else {
                // Still a dress: the default one.
                changeImage(dressImage, "Dress_ipad (1).png");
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
    changeImage(picture, entryFile(kWear[category].pattern, entry));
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
    const Point target = kWear[category].sparkleTarget;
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
    const Wear& wear = kWear[category];
    if (wear.nextFrame)
        TIVTimer::TIVSchedule(this, wear.step, 0, 0, 0);
    else
        TIVTimer::TIVSchedule(this, wear.step, 0.2f, 0, 0.1f);
}

void Dressup::burst(WardrobeCategory category) {
    if (sparkle) sparkle->stopSystem();
    const Wear& wear = kWear[category];
    for (int i = 0; i < wear.burstCount; ++i) {
        const vx::Vec2 at = design(wear.bursts[i].x, wear.bursts[i].y);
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
        changeImage(bottomImage, "dressup (1).png");
        dressWorn = false;
    }
    setShown(topImage, true);
    changeImage(topImage, entryFile("Top (%d).png", chosenTop));
}

void Dressup::timerbottom(float) {
    burst(CategoryBottom);
    if (dressWorn) {
        setShown(topImage, true);
        setShown(dressImage, false);
        changeImage(topImage, "Top (1).png");
        dressWorn = false;
    }
    setShown(bottomImage, true);
    changeImage(bottomImage, entryFile("dressup (%d).png", chosenBottom));
}

void Dressup::partidress(float) {
    burst(CategoryDress);
}

void Dressup::partihair(float) {
    burst(CategoryHair);
    changeImage(hairImage, entryFile("hair (%d).png", chosenHair));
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
