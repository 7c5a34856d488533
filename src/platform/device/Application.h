// What the running program knows about itself and the device, and what it can ask of the desktop.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Facility.h"

class Application : public Facility<Application> {
public:
    virtual std::string Version() const = 0;
    // The program's reverse-domain name (ProgramIdentity::identifier).
    virtual std::string Identifier() const = 0;
    // Where saves live. It exists, and has no slash at its end.
    virtual std::string DataFolder() const = 0;
    // The user's language as two letters, such as "en".
    virtual std::string Language() const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Ends the program after this frame, as closing its window would.
    virtual void Quit() = 0;
    // Hands an http, https or mailto link, or one of our own files, to the desktop. Refuses anything else.
    virtual bool OpenLink(std::string_view link) = 0;

    // The version that the build gives the project.
    static std::string BuiltVersion();

protected:
    bool MayOpen(std::string_view link) const;
};
