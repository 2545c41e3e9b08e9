// The application's side of the life cycle: the host calls these on the main thread.
#pragma once

namespace engine {

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // After the host has made the surface and the Stage; false aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
