#include "Playthroughs.h"

namespace vxe2e {

namespace {

// The wardrobe: where buttons and thumbnails show (their points inside their menus, moved by
// the menus' own points).

const Pt kShelfNext = {700, 160};
const Pt kShelfPrev = {75, 145};
const Pt kColumnNext = {600, 250};

void wardrobe(TouchScript& s) {
    s.note("wardrobe shelf page 1: the tops column is open");
    s.shot("wardrobe_start.png");
    s.tap({690, 610}).wait(0.3f);                 // top 3
    s.tap({370, 60}).tap({710, 625}).wait(0.3f);  // earrings, entry 2
    s.tap({510, 60}).tap({690, 680}).wait(0.3f);  // gloves, entry 2
    s.tap({650, 60}).tap({690, 580}).wait(0.3f);  // hair bands, entry 3
    s.tap(kShelfNext).wait(0.2f);
    s.note("shelf page 2");
    s.shot("wardrobe_shelf2.png");
    s.tap({90, 60}).tap({700, 550}).wait(0.3f);   // bottoms, entry 4
    s.tap({230, 60}).tap({690, 580}).wait(0.3f);  // bracelets, entry 3
    s.tap({370, 60}).tap({690, 520}).wait(0.3f);  // hair, entry 3
    s.tap({510, 60}).tap({720, 580}).wait(0.3f);  // necklaces, entry 2
    s.tap({650, 60}).tap({720, 460}).wait(0.3f);  // hand bags, entry 3
    s.tap(kShelfNext).wait(0.2f);
    s.note("shelf page 3: shoes, then socks from the third page of their column");
    s.shot("wardrobe_shelf3.png");
    s.tap({290, 60}).tap({720, 580}).wait(0.3f);                                    // shoes, entry 2
    s.tap({430, 60}).tap(kColumnNext).tap(kColumnNext).tap({720, 740}).wait(0.3f);  // socks, entry 9
    s.tap(kShelfPrev).wait(0.2f).tap(kShelfPrev).wait(0.2f);
    s.note("back on shelf page 1: a dress, the twelfth category");
    s.tap({230, 60}).tap({720, 600}).wait(0.5f);  // dresses, entry 3
    s.dump();
    s.shot("wardrobe_dressed.png");
}

}  // namespace

TouchScript salonPlay(const std::string& shotsDir) {
    TouchScript s(shotsDir);
    toGirlSelection(s);
    playSalon(s);
    s.note("the next button, pulsing, opens the wardrobe");
    s.tap({80, 720}).frames(1).wait(0.8f);
    s.dump();
    return s;
}

void salonAndWardrobeRound(TouchScript& s) {
    playSalon(s);
    s.note("next: the wardrobe, through the flip");
    s.tap({80, 720}).wait(1.0f);
    wardrobe(s);
    s.note("the level button: back to the girl selection");
    s.tap({80, 850}).wait(1.5f);
}

TouchScript wholeGamePlay(const std::string& shotsDir) {
    TouchScript s(shotsDir);
    toGirlSelection(s);
    salonAndWardrobeRound(s);
    s.note("lucy and the salon again");
    s.tap({600, 250}).wait(1.5f);
    s.dump();
    return s;
}

TouchScript sceneTour() {
    // The hint hand first shows on the home screen, after a while without a touch: idle there
    // once, so its picture counts for the first scene it may show over.
    std::string whole = wholeGamePlay("").text();
    const std::string splashPlay = "tap 398 177\n";
    const size_t at = whole.find(splashPlay);
    if (at != std::string::npos)
        whole.insert(at + splashPlay.size(), "# idle on the home screen: the hint hand shows\nwait 5\n");
    TouchScript s;
    s.line(whole);
    const Pt kNext = {80, 720}, kLevel = {80, 850};
    s.note("lucy into the wardrobe, a photo with the camera, then diana and eliza through theirs");
    s.tap(kNext).wait(1.0f).tap({90, 500}).wait(1.0f).tap(kLevel).wait(1.5f);
    for (Pt girl : {Pt{220, 680}, Pt{220, 250}})
        s.tap(girl).wait(1.5f).tap(kNext).wait(1.0f).tap(kLevel).wait(1.5f);
    s.dump();
    return s;
}

}  // namespace vxe2e
