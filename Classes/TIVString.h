#pragma once
// The toolkit's reference-counted text, used to build asset names with running numbers.
#include <string>

#include "engine/base/String.h"

class TIVString : public vx::String {
  public:
    explicit TIVString(std::string text = "");
    ~TIVString() override;

    // A new autoreleased string of the printf-formatted text.
    static TIVString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A new string holding a copy of `s`, owned by the caller: one reference, not autoreleased.
    static TIVString* string(const std::string& s);

    // Valid while the object lives and its text is not changed.
    const char* fetchstring();
    void applystring(const std::string& s);
};
