// An advertising network. Every answer and event arrives in a later frame, on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Facility.h"
#include "platform/scene/Event.h"

class Ads : public Facility<Ads> {
public:
    enum class Kind { Interstitial, RewardedVideo };

    struct Request {
        std::string unit;
    };

    // A strip at the top of the screen. It appears once it is loaded, and goes when it is destroyed.
    class Banner {
    public:
        virtual ~Banner() = default;

        virtual void Load(const Request& request) = 0;
        virtual void Hide() = 0;

        Event<> onLoaded;
        Event<const std::string&> onFailed;
    };

    // It can be shown once. The game is paused while it is.
    class FullScreen {
    public:
        virtual ~FullScreen() = default;

        virtual bool CanShow() const = 0;
        virtual void Show(Action onRewarded = {}) = 0;

        Event<> onClosed;
    };

    // Either an ad or the reason why there is none.
    using Loaded = std::function<void(std::shared_ptr<FullScreen> ad, const std::string& error)>;

    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual std::shared_ptr<Banner> CreateBanner() = 0;
    virtual void Load(Kind kind, const Request& request, Loaded done) = 0;
    // The network's own tool for developers. The error is empty when it could be shown.
    virtual void OpenInspector(std::function<void(const std::string& error)> closed) = 0;
};
