#pragma once
// Pictures decoded ahead of need, so the frame that builds a scene finds them ready and does no
// decoding. A scene (or the one before it) names the files it will load; a small pool of worker
// threads reads and decodes them in the background, at a lower priority than the frames, and cuts
// each to its kept part (keptRect, cutWithRing), which is what an atlas page takes and all that
// stays in memory until the picture is taken.
//
// Everything the game can see happens on the thread that asks: names are found through the search
// paths when they are prefetched (one that is not found is left to the load, which says so), and a
// picture that cannot be read or decoded is told when it is taken, exactly as loading it then
// would have told it. So a script gives the same output however the workers are scheduled.
//
// Without threads (setWorkers(0); always in a build with VX_NO_THREADS, the browser's) the same
// requests are decoded on the calling thread a little at a time, by step() between frames, within a
// time budget.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#if !(defined(VX_NO_THREADS) && VX_NO_THREADS)
#include <thread>
#define VX_PREFETCH_THREADS 1
#endif
#include <vector>

#include "engine/platform/Image.h"
#include "engine/platform/ImageTrim.h"

namespace vx {

class ImagePrefetcher {
  public:
    static ImagePrefetcher& instance();
    ~ImagePrefetcher();

    // The number of worker threads (0: none, step() decodes); the default is one fewer than the
    // cores this process may run on, at least one and at most four (none without threads). They start
    // with the first prefetch. Waits for the workers there are to finish what they are decoding.
    void setWorkers(unsigned count);
    unsigned workers() const { return wanted_; }

    // Starts decoding the pictures of these files (names as a scene loads them), cut with a ring
    // of `ring` pixels, or only measured (ImageCodec::measure) with kSizeOnly. Names already asked
    // for, and names not found, are left out.
    static constexpr int kSizeOnly = -1;
    void prefetch(const std::vector<std::string>& names, int ring);

    struct Picture {
        bool decoded = false;  // false: `error` says why
        std::string error;
        int width = 0, height = 0;
        PixelRect kept;
        int ring = 0;        // kSizeOnly: measured, no pixels
        Image cut;           // the kept part with its ring
        PictureCells cells;  // classifyCells of the cut (a large picture's)
    };
    // The picture prefetched for a file's full path: taken out (waiting for its worker when it is
    // being decoded, decoding it here when no worker has started on it). False when it was not
    // asked for, or could not be read (the caller loads it as usual and reports what happened).
    bool take(const std::string& fullPath, Picture& out);
    // Drops every picture not taken (what a worker is decoding is dropped when it is done).
    void cancel();
    // Without workers: decodes asked-for pictures for up to `seconds`. Does nothing with workers.
    void step(double seconds);
    // Pictures asked for and not taken.
    size_t waiting() const;
    // Drops every picture not taken and stops the workers, joined once done with what they
    // decode (the engine context, at teardown). A later prefetch starts them again.
    void stop();

  private:
    friend class EngineContext;  // makes the one instance() gives
    static ImagePrefetcher* current_;
    ImagePrefetcher();
    struct Job {
        std::string path;
        int ring = 0;
        bool started = false, done = false, unreadable = false;
        Picture picture;
    };
    static void decode(Job& job);
    // Decodes a job taken off the queue with the lock released, and tells whoever waits for it.
    void run(std::unique_lock<std::mutex>& lock, Job& job);
    void work();
    void startWorkers();
    void stopWorkers();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;  // by full path
    std::deque<std::shared_ptr<Job>> queue_;            // not started, in the order asked
#ifdef VX_PREFETCH_THREADS
    std::vector<std::thread> threads_;
#endif
    unsigned wanted_ = 0;
    bool stopping_ = false;
};

}  // namespace vx
