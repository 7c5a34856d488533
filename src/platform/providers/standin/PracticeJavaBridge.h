// A Java side that knows the few system classes that the game calls, and answers as a phone would.
#pragma once

#include <set>

#include "platform/providers/JavaBridge.h"
#include "platform/scene/Event.h"

class PracticeJavaBridge : public JavaBridge {
public:
    explicit PracticeJavaBridge(Action showSystemSettings)
        : showSystemSettings(std::move(showSystemSettings)) {}

    bool Present() const override;
    JavaObject::Pointer Class(const std::string& name) override;
    JavaObject::Pointer New(const std::string& className, const JavaObject::Arguments& arguments) override;
    JavaObject::Pointer CurrentActivity() override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

private:
    class Object;

    JavaObject::Pointer Make(const std::string& className, std::string text = {});

    Action showSystemSettings;
    std::set<std::string> granted;
};
