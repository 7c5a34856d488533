// The small facilities of a Linux desktop: its clock, its language and handlers, and its pictures folder.
#pragma once

#include <cstdint>

#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/device/ProgramIdentity.h"
#include "platform/device/ShareSheet.h"

class SystemClock : public Clock {
public:
    SystemClock();

    DateTime Now() const override;
    DateTime UtcNow() const override;
    double Uptime() const override;

private:
    // The steady clock's reading when it was made, in the steady clock's own ticks.
    std::int64_t start;
};

class DesktopApplication : public Application {
public:
    DesktopApplication(std::string identifier, std::string dataFolder)
        : identifier(std::move(identifier)), dataFolder(std::move(dataFolder)) {}

    std::string Version() const override { return BuiltVersion(); }
    std::string Identifier() const override { return identifier; }
    std::string DataFolder() const override { return dataFolder; }
    std::string Language() const override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void Quit() override { quitAsked = true; }
    bool OpenLink(std::string_view link) override;

    double FrameSeconds() const { return 1.0 / frameRate; }
    bool QuitAsked() const { return quitAsked; }

private:
    std::string identifier, dataFolder;
    int frameRate = 60;
    bool quitAsked = false;
};

// Copies the picture into the user's pictures folder, named after the program and the time, and opens it.
class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(const ProgramIdentity& identity) : stem(identity.fileName) {}

    bool Share(const std::string& text, const std::string& picturePath) override;

private:
    std::string stem;
};
