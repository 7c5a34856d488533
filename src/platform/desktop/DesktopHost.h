// The game in a phone-shaped window on a Linux desktop: every facility of the device, and the main loop.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/device/ProgramIdentity.h"

class World;

struct DesktopOptions {
    ProgramIdentity identity;
    // The user's default one when empty.
    std::string dataFolder;
    Size screenSize{640, 1138};
};

class DesktopHost {
public:
    // Throws std::runtime_error with one line for the player when there is no display, or when the data
    // folder cannot be made or another copy of the game is using it.
    explicit DesktopHost(const DesktopOptions& options);
    ~DesktopHost();

    // Runs frames until the game or the player quits, and then tells the world so.
    void Run(World& world);

private:
    class Device;
    std::unique_ptr<Device> device;
};
