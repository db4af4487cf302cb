/*
 * Appends to a TouchScript the steps that lead from the splash to the girl selection and then
 * through the eight pages of the salon's strip. playSalon begins where toGirlSelection ends. The
 * fixed points feed the script's down, glide, scrub and paint calls, and the script remembers
 * where the finger is, so each stroke starts where the last one ended. Seven nextPage calls
 * separate the pages, so a stroke moved across one of them plays on another page. The four dumps
 * come in the order of SalonDump.
 */
#include "SalonPlay.h"

namespace vxe2e {

namespace {

const Pt kFoam[10] = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                      {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};
// Places on the face, not finger positions: pick adds each tool's offset. The count 9 is passed by
// hand in both pick calls, so it has to change with this table.
const Pt kPimples[9] = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                        {280, 380}, {300, 440}, {210, 470}, {380, 320}};
const Pt kStrands[19] = {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648}, {190, 644}, {285, 608},
                         {265, 616}, {240, 622}, {210, 624}, {400, 640}, {420, 652}, {440, 664}, {460, 670},
                         {480, 672}, {410, 615}, {440, 635}, {470, 647}, {500, 654}};
const Pt kFace = {354, 580};

// The strip's forward arrow, and the slide to the next page let finish.
void nextPage(TouchScript& s) {
    s.tap({700, 300}).frames(1).wait(0.3f);
}

// For each target the finger goes `dx`, `dy` away from it, which puts the tool's working tip on
// it, and circles there.
void pick(TouchScript& s, const Pt* targets, int count, float dx, float dy, float radius, int moves) {
    // With dx 95 and dy -30 the target (340, 610) sends the finger to (435, 580). The finger is
    // neither pressed nor lifted here, so the caller holds the tool down around the call.
    for (int i = 0; i < count; ++i) {
        const Pt at = {targets[i].x + dx, targets[i].y + dy};
        s.glide(at).scrub(at, radius, moves);
    }
}

}  // namespace

void toGirlSelection(TouchScript& s) {
    s.note("splash, home screen, play");
    s.frames(2).tap({398, 177}).frames(1).frames(2).tap({384, 350}).frames(1).wait(0.6f);
    s.note("the girl selection: the girls jump in");
    s.wait(1.5f);
}

void playSalon(TouchScript& s) {
    s.note("anna; the strip slides from page 8 to page 1");
    s.tap({600, 680}).frames(1).wait(0.7f);
    s.shot("strip-entering.png");
    s.wait(1.6f);
    s.shot("page1.png");
    s.dump();

    s.note("page 1: shampoo over the hair, every foam spot, then the shower scrubs each spot clean");
    s.down({150, 140});
    for (Pt p : kFoam) s.glide(p);
    s.up();
    s.shot("foam.png");
    s.down({600, 140});
    // Thirty moves at fourteen a turn go a little over twice round each spot.
    for (Pt p : kFoam) s.scrub(p, 8, 30);
    s.up();
    s.dump();
    nextPage(s);

    s.note("page 2: conditioner worked into the hair, then rinsed");
    s.down({150, 150}).glide({400, 700}).scrub({400, 700}, 60, 140).up();
    s.shot("conditioner.png");
    s.down({600, 140}).glide({400, 650}).scrub({400, 650}, 60, 140).up();
    nextPage(s);

    s.note("page 3: dry the hair, then the towel (neither counts)");
    s.down({150, 140}).glide({380, 800}).scrub({380, 800}, 20, 40).up();
    s.down({600, 70}).glide({392, 700}).scrub({392, 700}, 15, 60).up();
    s.shot("page3-towel.png");
    nextPage(s);

    s.note("pages 4, 5: a brush paints its mask over the face, its shower rinses it off");
    const struct {
        Pt brush;
        const char* shot;
    } brushes[] = {{{300, 70}, "mask-painted.png"}, {{350, 80}, "cream-painted.png"}};
    for (const auto& b : brushes) {
        // Rows 40 apart from y 400 to 760 make ten strokes across the face.
        s.down(b.brush).glide({250, 400}).paint({230, 400}, {480, 760}, 40).up();
        s.shot(b.shot);
        s.down({600, 140}).glide(kFace).scrub(kFace, 50, 140).up();
        nextPage(s);
    }

    s.note("page 6: steam, pimples (the remover's loop sits up and left of the finger), then their marks");
    s.down({110, 150}).glide({420, 520}).scrub({420, 520}, 40, 135).up();
    s.down({380, 80});
    pick(s, kPimples, 9, 95, -30, 2, 3);
    s.up();
    s.down({530, 80});
    pick(s, kPimples, 9, 30, -20, 2, 3);
    s.up();
    s.dump();
    nextPage(s);

    s.note("page 7: the cucumber slices onto the eyes, the honey-lemon mask painted and rinsed");
    s.down({425, 100}).glide({360, 100}, 4).glide({250, 520}, 6).up();
    s.down({530, 100}).glide({540, 100}, 4).glide({520, 520}, 6).up();
    s.shot("cucumbers.png");
    s.down({200, 50}).glide({280, 400}).paint({250, 400}, {500, 760}, 40).up();
    s.shot("honey-painted.png");
    s.down({650, 140}).glide(kFace).scrub(kFace, 50, 140).up();
    nextPage(s);

    s.note("page 8: pluck every stray hair (the tweezers' tips are above the finger), then the shades");
    s.shot("page8.png");
    s.down({550, 70});
    // The first strand, (290, 634), puts the finger at (300, 534), in moves of at most 5 units
    // instead of the default 9.
    for (Pt p : kStrands) s.glide({p.x + 10, p.y - 100}, 5);
    s.up();
    s.down({150, 70});
    s.glide({257, 452}).scrub({257, 452}, 3, 14);
    s.glide({465, 452}).scrub({465, 452}, 3, 14);
    s.up();
    s.frames(2);
    s.dump();
    s.shot("complete.png");
    s.wait(1.0f);
}

}  // namespace vxe2e
