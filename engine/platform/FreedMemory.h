#pragma once
// Memory the process frees is not always given back to the system: the C library keeps freed
// blocks in its arenas for later allocations, so after a scene change, or once a scene's pictures
// have gone from their decoded copies to the GPU, tens of megabytes can stay resident that nothing
// uses. How to give them back is the host's business (it knows its allocator); the engine says
// when, and it happens on a thread of its own, so no frame waits for it.
//
// Without threads (a build with VX_NO_THREADS, the browser's) the give-back runs where it is asked.
#include <functional>

namespace vx {

class FreedMemory {
  public:
    // What gives freed memory back (null: nothing does). Installing one returns the one it
    // replaces; it waits for a give-back in progress. Nothing is kept without the worker (start).
    using GiveBack = std::function<void()>;
    static GiveBack install(GiveBack giveBack);

    // Asks for freed memory to be given back soon; cheap. Asks made while a give-back runs are
    // served together by one more. Does nothing while the worker is stopped.
    static void giveBackSoon();
    // Waits until every ask so far has been served (tests; the engine never waits).
    static void settle();

    // The worker the give-backs run on, started and stopped (joined, with what was installed let
    // go) by the engine context. False from start when one runs already (a context made inside
    // another shares it).
    static bool start();
    static void stop();
};

}  // namespace vx
