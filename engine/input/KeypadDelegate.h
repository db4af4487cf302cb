#pragma once
// Receives the device keys (the back key; the menu key on devices that have one).
namespace vx {

class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace vx
