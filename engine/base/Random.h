#pragma once
// The engine's one seedable random source: particles, stamp angles and tile orders all draw from
// it, so a fixed seed and a fixed frame step replay a run exactly.
#include <cstdint>

namespace vx {

class Random {
  public:
    static Random& instance();

    void seed(uint64_t s);
    uint32_t nextU32();
    float next01();                        // [0, 1)
    float minus1To1();                     // [-1, 1)
    int intRange(int lo, int hi);          // inclusive
    float floatRange(float lo, float hi);  // [lo, hi)

  private:
    friend class EngineContext;  // makes the one instance() gives
    static Random* current_;
    uint64_t state_ = 0x853c49e6748fea9bULL;
    uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace vx
