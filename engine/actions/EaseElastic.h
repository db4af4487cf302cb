#pragma once
// Base of the elastic easings, holding the period of the oscillation (0.3 by default). The base form
// itself leaves the motion linear, like the bounce base form.
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseElastic : public ActionEase {
  public:
    static constexpr float kDefaultPeriod = 0.3f;
    static EaseElastic* create(ActionInterval* action, float period = kDefaultPeriod);

    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

    EaseElastic* clone() const override;
    EaseElastic* reverse() const override;

  protected:
    EaseElastic() = default;
    bool initWithAction(ActionInterval* action, float period);
    float period_ = kDefaultPeriod;
};

}  // namespace vx
