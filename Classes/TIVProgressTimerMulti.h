#pragma once
// A progress timer with a table of states: each names an image and a percentage range, and the
// timer shows the image of the state whose range holds the current percentage, so a bar can
// change its picture as it fills.
#include <map>
#include <string>

#include "ProgressStates.h"
#include "engine/scene/ProgressTimer.h"

class TIVProgressTimerMulti : public vx::ProgressTimer {
  public:
    // An empty timer, showing no sprite yet.
    TIVProgressTimerMulti();
    ~TIVProgressTimerMulti() override;

    // A state for [from, to] showing `file` at `opacity` (cut to 8 bits). The first state also
    // becomes the current one and the timer starts showing the file at full opacity.
    // A file that cannot be loaded adds no state (logged).
    void addState(float from, float to, const std::string& file, int opacity);
    void addState(float from, float to, const std::string& file);

    // Leaving the current range searches the states in the order they were added; the last one
    // whose range holds p becomes current. Then the percentage is set (kept within 0-100).
    void setPercentage(float p);

    const std::map<int, ProgressStates>& states() const { return states_; }
    int currentState() const { return currentState_; }
    float currentFrom() const { return currentFrom_; }
    float currentTo() const { return currentTo_; }

  private:
    std::map<int, ProgressStates> states_;  // keys 0, 1, 2... in the order added
    int currentState_ = -1;
    float currentFrom_ = -1.0f;
    float currentTo_ = -1.0f;
};
