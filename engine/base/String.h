#pragma once
// A reference-counted string (the engine's string object).
#include <string>

#include "engine/base/Ref.h"

namespace vx {

class String : public Ref {
  public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text = "") : text_(std::move(text)) {}

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { text_ = text; }
    size_t length() const { return text_.size(); }
    // Leading number as atoi/atof read it; 0 when the text is not a number.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    bool isEqual(const String* other) const { return other && other->text_ == text_; }

  private:
    std::string text_;
};

}  // namespace vx
