/*
 * Generates PCG32 numbers: the other draws build on nextU32, which advances state_, so the order
 * of calls decides the results.
 */
#include "engine/base/Random.h"

#include "engine/base/EngineService.h"

namespace vx {

Random* Random::current_ = nullptr;

Random& Random::instance() {
    return engineService(current_, "random source");
}

void Random::seed(uint64_t s) {
    // PCG32 seeding.
    state_ = 0;
    inc_ = (s << 1u) | 1u;
    nextU32();
    state_ += 0x853c49e6748fea9bULL ^ s;
    nextU32();
}

uint32_t Random::nextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // With rot 0 the mask makes the left shift 0, not an undefined 32.
    return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31));
}

float Random::next01() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::minus1To1() {
    return next01() * 2.0f - 1.0f;
}

int Random::intRange(int lo, int hi) {
    // Returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    uint32_t span = static_cast<uint32_t>(hi - lo) + 1u;
    return lo + static_cast<int>(nextU32() % span);
}

float Random::floatRange(float lo, float hi) {
    return lo + (hi - lo) * next01();
}

}  // namespace vx
