/*
 * Plays queued script commands on a ScriptHost, split into stretches between frames. feed() and
 * add() fill the queue; each advance() goes on from where the last one stopped and returns true
 * when the host has to run one frame. The command under way lives in running_ with its progress in
 * step_, which is how a wait, tap or drag lasts over several calls. Other kinds go through
 * runAtOnce() and take no frame.
 */
#include "hosts/common/ScriptRunner.h"

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "hosts/common/NativeCalls.h"
#include "hosts/common/ScriptReader.h"

namespace vx::host {

using Kind = ScriptCommand::Kind;

void ScriptHost::hostCall(const std::string& method, const std::string& argument) {
    NativeCalls::call(method, argument);
}

// Scales both axes and turns y over. With a design of 800 x 600 and a view of 400 x 300, the point
// (200, 150) becomes (100, 225).
Vec2 ScriptHost::designToView(float x, float y, Size design, Size view) {
    return Vec2(x / design.width * view.width, (design.height - y) / design.height * view.height);
}

void ScriptHost::touchThroughView(TouchPhase phase, float x, float y, int id) {
    GLView* view = Director::instance().getOpenGLView();
    if (!view) return;
    const TouchReport touch[] = {
        {id, designToView(x, y, view->getDesignResolutionSize(), view->getFrameSize())}};
    view->handleTouches(phase, touch);
}

ScriptRunner::ScriptRunner(ScriptHost& host, std::string source) : host_(host), source_(std::move(source)) {}

// The line is counted before it is parsed, so blank and bad lines move the number on as well. A
// blank line queues nothing and still gives true.
bool ScriptRunner::feed(const std::string& text, std::string& error) {
    const int n = ++linesRead_;
    ScriptReader::Line line = ScriptReader::parseLine(text, n);
    if (!line.error.empty()) {
        error = ScriptReader::describeError(source_, n, line.error, text);
        return false;
    }
    if (line.command) add(*line.command);
    return true;
}

void ScriptRunner::add(const ScriptCommand& command) {
    queue_.push_back(command);
}

void ScriptRunner::add(const std::vector<ScriptCommand>& commands) {
    queue_.insert(queue_.end(), commands.begin(), commands.end());
}

void ScriptRunner::touch(TouchPhase phase, float x, float y) {
    host_.touch(phase, x, y, running_.id);
}

// busy_ is cleared before the host is told, so idle() already gives true inside commandDone()
// after the last command.
void ScriptRunner::finish() {
    busy_ = false;
    host_.commandDone();
}

void ScriptRunner::runAtOnce(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Down:
            host_.touch(TouchPhase::Began, c.x, c.y, c.id);
            break;
        case Kind::Move:
            host_.touch(TouchPhase::Moved, c.x, c.y, c.id);
            break;
        case Kind::Up:
            host_.touch(TouchPhase::Ended, c.x, c.y, c.id);
            break;
        case Kind::Cancel:
            host_.touch(TouchPhase::Cancelled, c.x, c.y, c.id);
            break;
        case Kind::Back:
            host_.backKey();
            break;
        case Kind::Background:
            host_.background();
            break;
        case Kind::Foreground:
            host_.foreground();
            break;
        case Kind::Host:
            host_.hostCall(c.text, c.argument);
            break;
        case Kind::Surface:
            host_.surface();
            break;
        case Kind::Dump:
            host_.dump(c.text);
            break;
        case Kind::Overlay:
            host_.dumpOverlay(c.text);
            break;
        case Kind::Screenshot:
            host_.screenshot(c.text);
            break;
        case Kind::Stats:
            host_.stats();
            break;
        case Kind::Frames:
        case Kind::Tap:
        case Kind::Drag:
            break;  // timed: advance() runs them
    }
}

bool ScriptRunner::advance() {
    for (;;) {
        if (!busy_) {
            if (queue_.empty()) return false;
            // Copied out before the pop, because the reference `c` below has to outlive the
            // queue's entry.
            running_ = queue_.front();
            queue_.pop_front();
            busy_ = true;
            step_ = 0;
            line_ = running_.line;
        }
        const ScriptCommand& c = running_;
        switch (c.kind) {
            case Kind::Frames:
                // "frames 2" returns true twice; the third call finds step_ at 2, finishes and
                // goes straight on to the next command. With 0 frames it ends without asking for
                // one.
                if (step_ < c.frames) {
                    ++step_;
                    return true;
                }
                break;
            case Kind::Tap:
                if (step_ == 0) {
                    touch(TouchPhase::Began, c.x, c.y);
                    step_ = 1;
                    return true;
                }
                touch(TouchPhase::Ended, c.x, c.y);
                break;
            case Kind::Drag:
                if (step_ == 0) {
                    touch(TouchPhase::Began, c.x, c.y);
                } else {
                    // From x 0 to 30 in 3 frames the moves go to 10, 20 and 30, and the last is
                    // followed by the up in the same call. A drag of 0 frames never divides here:
                    // it takes the branch above at step 0 and then goes up.
                    const float t = float(step_) / float(c.frames);
                    touch(TouchPhase::Moved, c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t);
                }
                if (step_ < c.frames) {
                    ++step_;
                    return true;
                }
                touch(TouchPhase::Ended, c.x2, c.y2);
                break;
            default:
                runAtOnce(c);
                break;
        }
        // The loop then takes the next command at once, so commands without frames run back to
        // back in one call.
        finish();
    }
}

}  // namespace vx::host
