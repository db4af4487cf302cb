// What the ghost hand shows in the salon, read from the tool table and the scene's state: the
// shown page's first tool whose treatment step is not done, glided from its place on the strip to
// where it acts on the girl (each row's `actsOn`); on a page with nothing left, the arrow towards
// a page that has; once the treatment is complete, the next button. Nothing here changes the scene.
#include "TIVButtonImage.h"
#include "TIVImage.h"
#include "makeovertheam.h"

HintPlan makeovertheam::hintPlan() const {
    HintPlan plan;
    bool anyLeft = false, laterLeft = false, earlierLeft = false;
    for (const ToolRow& row : treatmentDone() ? std::span<const ToolRow>() : toolTable()) {
        if (!stepsLeft(row)) continue;
        anyLeft = true;
        laterLeft = laterLeft || row.page > shownPage();
        earlierLeft = earlierLeft || row.page < shownPage();
        if (row.page != shownPage() || !plan.empty() || !row.actsOn) continue;
        if (const vx::Node* where = (this->*row.actsOn)()) {
            plan.glide(tool(row.tool), where);
            plan.step = row.name;
        }
    }
    if (!plan.empty()) return plan;
    plan.step.clear();
    // Done, or done but for the completion check of the frame to come.
    if (!anyLeft) {
        plan.step = "nextButton";
        return plan.tap(nextButton);
    }
    // Forward first: the pages are played in order.
    if (laterLeft) plan.tap(nextArrow);
    if (plan.empty() && earlierLeft) plan.tap(prevArrow);
    if (!plan.empty()) plan.step = plan.gestures.front().target;
    return plan;
}

bool makeovertheam::stepsLeft(const ToolRow& row) const {
    for (int step : row.steps)
        if (step > 0 && !stepIsDone(step)) return true;
    return false;
}

// A product is on once its gate is armed and either something was put on since the last rinse
// move or a rinse is under way: then its shower can finish the step.
bool makeovertheam::productOn(int gate, int rinseCount) const {
    return gate == 1 && (state_.productTouched || rinseCount > 0);
}

// --- Page 1: foam goes on the spots round the head, then the shower rinses it.

const vx::Node* makeovertheam::foamToAdd() const {
    if (foamToRinse()) return nullptr;
    for (TIVImage* spot : foamSpots)
        if (spot && alphaOf(spot) == 0) return spot;
    return nullptr;
}

const vx::Node* makeovertheam::foamToRinse() const {
    if (state_.shampoo.shampooGate != 1) return nullptr;
    for (TIVImage* spot : foamSpots)
        if (alphaOf(spot) > 0) return spot;
    return nullptr;
}

// --- Page 2: the conditioner builds up on the hair, then the shower rinses it.

const vx::Node* makeovertheam::hairToCondition() const {
    return conditionerToRinse() ? nullptr : hairImage;
}

const vx::Node* makeovertheam::conditionerToRinse() const {
    const bool on = state_.conditioner.conditionerGate == 1 && alphaOf(conditionerFoam) > 0;
    return on ? conditionerFoam : nullptr;
}

// --- Pages 4, 5 and 7: a brush paints the face, then the page's shower rinses it.

const vx::Node* makeovertheam::faceToPaint(int gate, int rinseCount) const {
    return productOn(gate, rinseCount) ? nullptr : maskLayer;
}

const vx::Node* makeovertheam::faceToRinse(int gate, int rinseCount) const {
    return productOn(gate, rinseCount) ? maskLayer : nullptr;
}

const vx::Node* makeovertheam::maskToPaint() const {
    return faceToPaint(state_.mask.maskGate, state_.mask.maskRinse);
}

const vx::Node* makeovertheam::maskToRinse() const {
    return faceToRinse(state_.mask.maskGate, state_.mask.maskRinse);
}

const vx::Node* makeovertheam::creamToPaint() const {
    return faceToPaint(state_.cream.creamGate, state_.cream.creamRinse);
}

const vx::Node* makeovertheam::creamToRinse() const {
    return faceToRinse(state_.cream.creamGate, state_.cream.creamRinse);
}

const vx::Node* makeovertheam::honeyToPaint() const {
    return faceToPaint(state_.honey.honeyGate, state_.honey.honeyRinse);
}

const vx::Node* makeovertheam::honeyToRinse() const {
    return faceToRinse(state_.honey.honeyGate, state_.honey.honeyRinse);
}

// --- Pages 6 and 8: the face tools, each on what is left of its blemishes.

const vx::Node* makeovertheam::spotsToSteam() const {
    return alphaOf(faceDot) > 0 ? faceDot : nullptr;
}

// Pimples and marks 0-7 count for their steps; the ninth does not.
const vx::Node* makeovertheam::pimpleToRemove() const {
    for (int i = 0; i < 8; ++i)
        if (alphaOf(pimples[i]) > 0) return pimples[i];
    return nullptr;
}

// A mark comes off only once its pimple has.
const vx::Node* makeovertheam::markToRemove() const {
    for (int i = 0; i < 8; ++i)
        if (pimples[i] && pimples[i]->getTag() == 100 + i && alphaOf(pimpleMarks[i]) > 0)
            return pimpleMarks[i];
    return nullptr;
}

const vx::Node* makeovertheam::strandToPluck() const {
    for (TIVImage* strand : browStrands)
        if (alphaOf(strand) > 0) return strand;
    return nullptr;
}

const vx::Node* makeovertheam::shadeToFade() const {
    if (!stepIsDone(10) && alphaOf(leftShade) > 0) return leftShade;
    if (!stepIsDone(11) && alphaOf(rightShade) > 0) return rightShade;
    return nullptr;
}
