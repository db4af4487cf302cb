#pragma once
// Text between the engine (UTF-8) and Java (UTF-16). JNI's own UTF functions use modified UTF-8,
// which mangles characters outside the BMP and embedded NULs, so the conversion is done here.
#include <jni.h>

#include <string>

namespace vx {

class JniString {
  public:
    // A new local Java string; malformed UTF-8 bytes become U+FFFD. Null (nothing pending) only
    // when the VM is out of memory.
    static jstring toJava(JNIEnv* env, const std::string& utf8);
    // The UTF-8 text of a Java string; "" for null. Unpaired surrogates become U+FFFD.
    static std::string fromJava(JNIEnv* env, jstring text);

    static std::u16string utf8ToUtf16(const std::string& utf8);
    static std::string utf16ToUtf8(const std::u16string& utf16);
};

}  // namespace vx
