/*
 * Maps transition names and numbers to factory functions through one compile-time table. Each
 * entry pairs a name taken from the transition type with a function that calls the type's
 * create(). names() and both create() overloads read the same table, so a position in names() is
 * also a valid index for create(). Adding a transition therefore takes one new entry and its
 * include.
 */
#include "engine/transitions/TransitionCatalog.h"

#include <array>

#include "engine/transitions/TransitionCrossFade.h"
#include "engine/transitions/TransitionFade.h"
#include "engine/transitions/TransitionFlip3D.h"
#include "engine/transitions/TransitionJumpZoom.h"
#include "engine/transitions/TransitionMoveIn.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionProgress.h"
#include "engine/transitions/TransitionRotoZoom.h"
#include "engine/transitions/TransitionShrinkGrow.h"
#include "engine/transitions/TransitionSplit.h"
#include "engine/transitions/TransitionTileFade.h"
#include "engine/transitions/TransitionTurnOffTiles.h"

namespace vx {

namespace {

// The maker is a bare function pointer, so it can hold no state of its own: whatever sets one
// entry apart from another has to be fixed at compile time.
struct Entry {
    const char* name;
    TransitionScene* (*make)(float duration, Scene* scene);
};

// A transition of its own type, and one of a type's kinds: the name is the type's.
template <class T>
constexpr Entry plain() {
    // A lambda without captures converts to the pointer in Entry. Its return type is spelled out
    // because a lambda returning T* would not match that pointer type. Parameters of T::create
    // beyond these two take their defaults.
    return {T::kName,
            [](float duration, Scene* scene) -> TransitionScene* { return T::create(duration, scene); }};
}
// The kind is a template argument because a captured one would stop the lambda from converting to
// a function pointer. T::name(kind) has to work at compile time, as the table is constexpr.
template <class T, auto kind>
constexpr Entry of() {
    return {T::name(kind), [](float duration, Scene* scene) -> TransitionScene* {
                return T::create(duration, scene, kind);
            }};
}

using Move = TransitionMoveIn::Kind;
using Flip = TransitionFlip3D::Kind;
using Wave = TransitionTileFade::Wave;
using Wipe = TransitionProgress::Wipe;
using Parts = TransitionSplit::Parts;

// In numbering order: a new transition goes at the end.
constexpr std::array kEntries = {
    plain<TransitionCrossFade>(),
    plain<TransitionFade>(),
    of<TransitionTileFade, Wave::BottomLeft>(),
    of<TransitionTileFade, Wave::Down>(),
    of<TransitionTileFade, Wave::TopRight>(),
    of<TransitionTileFade, Wave::Up>(),
    of<TransitionFlip3D, Flip::Angular>(),
    of<TransitionFlip3D, Flip::X>(),
    of<TransitionFlip3D, Flip::Y>(),
    plain<TransitionJumpZoom>(),
    of<TransitionMoveIn, Move::MoveInB>(),
    of<TransitionMoveIn, Move::MoveInL>(),
    of<TransitionMoveIn, Move::MoveInR>(),
    of<TransitionMoveIn, Move::MoveInT>(),
    plain<TransitionPageTurn>(),
    of<TransitionProgress, Wipe::None>(),
    of<TransitionProgress, Wipe::Horizontal>(),
    of<TransitionProgress, Wipe::InOut>(),
    of<TransitionProgress, Wipe::OutIn>(),
    of<TransitionProgress, Wipe::RadialCCW>(),
    of<TransitionProgress, Wipe::RadialCW>(),
    of<TransitionProgress, Wipe::Vertical>(),
    plain<TransitionRotoZoom>(),
    plain<TransitionShrinkGrow>(),
    of<TransitionMoveIn, Move::SlideInB>(),
    of<TransitionMoveIn, Move::SlideInL>(),
    of<TransitionMoveIn, Move::SlideInR>(),
    of<TransitionMoveIn, Move::SlideInT>(),
    of<TransitionSplit, Parts::Columns>(),
    of<TransitionSplit, Parts::Rows>(),
    plain<TransitionTurnOffTiles>(),
    of<TransitionFlip3D, Flip::ZoomAngular>(),
    of<TransitionFlip3D, Flip::ZoomX>(),
    of<TransitionFlip3D, Flip::ZoomY>(),
};

}  // namespace

const std::vector<std::string>& TransitionCatalog::names() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> n = [] {
        std::vector<std::string> out;
        for (const Entry& e : kEntries) out.emplace_back(e.name);
        return out;
    }();
    return n;
}

TransitionScene* TransitionCatalog::create(const std::string& name, float duration, Scene* scene) {
    // The match is exact, including case, and the first one decides: a null from its maker goes
    // straight back to the caller.
    for (const Entry& e : kEntries)
        if (name == e.name) return e.make(duration, scene);
    return nullptr;
}

TransitionScene* TransitionCatalog::create(size_t index, float duration, Scene* scene) {
    // Indices count from 0: 1 makes TransitionFade, and with 34 entries 33 is the last that works.
    // A negative int passed here converts to a huge size_t and gives null as well.
    return index < kEntries.size() ? kEntries[index].make(duration, scene) : nullptr;
}

}  // namespace vx
