/*
 * Runs picture jobs ahead of need and hands over the results by full path. prefetch puts each job
 * in both jobs_ and queue_; a worker, step or take pulls it off the queue, run decodes it with the
 * lock released, and take moves the picture out. mutex_ guards both containers and the started and
 * done flags. Shared ownership keeps a job alive for whoever is decoding it after cancel or stop
 * has cleared the containers.
 */
#include "engine/platform/ImagePrefetcher.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/EngineService.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/ImageCodec.h"

namespace vx {

namespace {

unsigned defaultWorkers() {
#ifndef VX_PREFETCH_THREADS
    return 0;
#else
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // The cores this process may run on (taskset, a container), not all the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = std::max(1, CPU_COUNT(&allowed));
#endif
    // One core is left to the frames: 1 core still gives 1 worker, 3 give 2, 8 give 4.
    return std::clamp(cores - 1, 1u, 4u);
#endif
}

}  // namespace

ImagePrefetcher* ImagePrefetcher::current_ = nullptr;

ImagePrefetcher& ImagePrefetcher::instance() {
    return engineService(current_, "image prefetcher");
}

ImagePrefetcher::ImagePrefetcher() : wanted_(defaultWorkers()) {}

ImagePrefetcher::~ImagePrefetcher() {
    stopWorkers();
}

void ImagePrefetcher::stopWorkers() {
#ifdef VX_PREFETCH_THREADS
    {
        // Set under the lock, so a worker that has just found nothing to do cannot fall asleep
        // past the notify.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined with the lock free, since a worker needs it to finish its job and see the flag.
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    // Lowered again, or workers started later would leave at once.
    stopping_ = false;
#endif
}

void ImagePrefetcher::startWorkers() {
#ifdef VX_PREFETCH_THREADS
    if (threads_.empty())
        for (unsigned i = 0; i < wanted_; ++i) threads_.emplace_back([this] { work(); });
#endif
}

// Jobs still queued survive the change and go to the new workers, or with 0 to step and take.
void ImagePrefetcher::setWorkers(unsigned count) {
#ifdef VX_PREFETCH_THREADS
    const bool running = !threads_.empty();
    stopWorkers();
    wanted_ = count;
    if (running) startWorkers();
#else
    (void)count;  // no threads to start
#endif
}

void ImagePrefetcher::prefetch(const std::vector<std::string>& names, int ring) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::string path = FileSystem::instance().findFileAhead(name);
        if (!path.empty()) paths.push_back(std::move(path));
    }
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::string& path : paths) {
            // A path already asked for keeps its first job, even if this request names another
            // ring.
            if (jobs_.count(path)) continue;
            auto job = std::make_shared<Job>();
            job->path = path;
            job->ring = ring;
            jobs_[path] = job;
            queue_.push_back(job);
        }
    }
    wake_.notify_all();
}

// Works on the job alone, not on the prefetcher's members, so it needs no lock; take reads the
// picture only after run has set `done`.
void ImagePrefetcher::decode(Job& job) {
    Picture& p = job.picture;
    p.ring = job.ring;
    FileMeasure m;
    // A remembered size spares even the reading; a job with a ring needs the pixels, so the table
    // is not asked.
    const bool measured = job.ring == kSizeOnly && recallMeasure(job.path, m);
    std::vector<uint8_t> bytes;
    std::string tooLarge;
    const PictureFile read = measured ? PictureFile::Read : readPictureFile(job.path, bytes, tooLarge);
    if (read == PictureFile::Unreadable) {
        job.unreadable = true;
        return;
    }
    if (read == PictureFile::TooLarge) {  // refused as decoding refuses, the reason logged by the taker
        p.decoded = false;
        p.error = tooLarge;
        if (job.ring == kSizeOnly) rememberMeasure(job.path, FileMeasure{false, 0, 0, tooLarge});
        return;
    }
    if (job.ring == kSizeOnly) {
        if (!measured) {
            m.ok = ImageCodec::current()->measure(bytes.data(), bytes.size(), m.width, m.height, m.error);
            rememberMeasure(job.path, m);
        }
        p.decoded = m.ok;
        p.width = m.width;
        p.height = m.height;
        p.error = m.error;
        return;
    }
    Image whole;
    p.decoded = ImageCodec::current()->decode(bytes.data(), bytes.size(), whole, p.error);
    if (!p.decoded) return;
    bytes = {};
    p.width = whole.width;
    p.height = whole.height;
    p.kept = keptRect(whole);
    p.cut = cutWithRing(whole, p.kept, job.ring);
    p.cells = classifyCells(p.cut, p.kept, job.ring);
}

void ImagePrefetcher::work() {
    // Frames come first: the workers take what the frames leave of the machine. (On Linux the
    // nice value is the calling thread's own.) A refusal is not worth a word: the worker then
    // decodes the same pictures at the normal priority. The result is kept only because nice() is
    // declared warn_unused_result.
    [[maybe_unused]] const int niceness = nice(10);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Tested before the queue is looked at, so jobs not yet begun stay queued when the workers
        // stop.
        if (stopping_) return;
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        run(lock, *job);
    }
}

// Called with the lock held and the job just taken off the queue. `started` is set before that
// hold ends, which lets take rely on an unstarted job still being in the queue.
void ImagePrefetcher::run(std::unique_lock<std::mutex>& lock, Job& job) {
    job.started = true;
    lock.unlock();
    decode(job);
    lock.lock();
    job.done = true;
    finished_.notify_all();
}

bool ImagePrefetcher::take(const std::string& fullPath, Picture& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(fullPath);
    if (it == jobs_.end()) return false;
    std::shared_ptr<Job> job = it->second;
    jobs_.erase(it);
    if (!job->started) {
        // Nobody has begun it: quicker here than waiting behind the queue.
        queue_.erase(std::find(queue_.begin(), queue_.end(), job));
        run(lock, *job);
    }
    // finished_ serves all jobs, hence the test of this one's own flag; a job decoded just above
    // passes at once.
    finished_.wait(lock, [&] { return job->done; });
    if (job->unreadable) return false;
    out = std::move(job->picture);
    return true;
}

void ImagePrefetcher::cancel() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.empty()) return;
        jobs_.clear();
        queue_.clear();
    }
    // Decoded pictures nobody took: megabytes, usually.
    FreedMemory::giveBackSoon();
}

void ImagePrefetcher::step(double seconds) {
    if (wanted_ > 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock<std::mutex> lock(mutex_);
    // The budget is checked only between pictures: with 4 ms and pictures of 3 ms each, a second
    // one starts at 3 and ends at 6.
    while (!queue_.empty() && std::chrono::steady_clock::now() < until) {
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        run(lock, *job);
    }
}

void ImagePrefetcher::stop() {
    {
        // Emptied before the workers are joined, so the wait covers just the pictures they are
        // already decoding.
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.clear();
        queue_.clear();
    }
    stopWorkers();
}

size_t ImagePrefetcher::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size();
}

}  // namespace vx
