#pragma once
// The toolkit turns a float opacity or colour component into a byte by converting it to an
// unsigned integer and keeping the low 8 bits: 255.9 -> 255, 256 -> 0, 300 -> 44.
// A float outside the unsigned range has no defined conversion in C++; this takes the phone's
// (ARM) saturating answer instead, so negative values and NaN give 0 and huge values 255.
#include <cstdint>

inline uint8_t TIVLowByte(float value) {
    if (!(value >= 0.0f)) return 0;           // negative or NaN
    if (value >= 4294967296.0f) return 0xFF;  // saturates at 0xFFFFFFFF
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}
