#pragma once
// The application object: the game derives from it and answers the lifecycle. Constructing one
// makes it the instance(); hosts call run() once, then drive Director::mainLoop themselves and
// forward background/foreground.
namespace vx {

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently constructed application still alive, or null.
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls applicationDidFinishLaunching the first time; 0 when it succeeded, 1 otherwise.
    // Later calls do nothing and return the first result.
    int run();
    bool hasLaunched() const { return launched_; }

  private:
    Application* previous_ = nullptr;
    bool launched_ = false;
    int result_ = 0;
};

}  // namespace vx
