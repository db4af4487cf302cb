#pragma once
// The caller's line number, taken as a default argument, for reports that name where a step was
// called from. std::source_location does the same, but not every standard library we build with
// has it; the compiler built-in both compilers share does.
namespace vx {

class SourceLine {
  public:
    static constexpr SourceLine current(int line = __builtin_LINE()) { return SourceLine(line); }
    constexpr int line() const { return line_; }

  private:
    explicit constexpr SourceLine(int line) : line_(line) {}
    int line_;
};

}  // namespace vx
