/*
 * Answers ad requests with cards from StandIn, and lets the settings decide whether there is an ad
 * at all. Answers to loading go through StandIn::Later, so a caller has time to attach its
 * handlers. A banner puts up its strip on arrival, while a full-screen ad opens a sheet when it is
 * shown.
 */
#include "platform/providers/standin/PracticeAds.h"

#include "platform/device/Settings.h"
#include "platform/providers/standin/StandIn.h"
#include "platform/ui/Label.h"

namespace {

constexpr char NoFill[] = "No fill";

bool Fills() {
    return Settings::Get().Value("ads.answer", PracticeAds::Answer::Fill) == PracticeAds::Answer::Fill;
}

class PracticeBanner : public Ads::Banner, public Tracked {
public:
    ~PracticeBanner() override {
        if (strip) strip->Destroy();
    }

    void Load(const Ads::Request&) override {
        // The banner may be gone before the answer comes, so the callback holds a Ref and checks
        // it rather than keeping the banner alive.
        StandIn::Later([self = Ref(this)] {
            if (self) self->Arrive();
        });
    }

    void Hide() override {
        // Remembered as well, so that a banner hidden before it has loaded puts up no strip when
        // it arrives.
        hidden = true;
        if (strip) strip->SetActive(false);
    }

private:
    void Arrive() {
        if (!Fills()) return onFailed(NoFill);
        if (!strip && !hidden) strip = &StandIn::Show("Banner");
        onLoaded();
    }

    Ref<SceneObject> strip;
    bool hidden = false;
};

class PracticeFullScreen : public Ads::FullScreen, public std::enable_shared_from_this<PracticeFullScreen> {
public:
    explicit PracticeFullScreen(Ads::Kind kind) : kind(kind) {}

    bool CanShow() const override { return !shown; }

    void Show(Action onRewarded) override {
        // Marked before the sheet opens, so a second Show neither opens another nor raises
        // onClosed.
        if (std::exchange(shown, true)) return;
        // Sharing ownership keeps the ad alive until the sheet is answered, even if the caller
        // drops it. A reward comes before onClosed.
        StandInSheet::Ask(kind == Ads::Kind::Interstitial ? "Interstitial" : "Video",
                          [self = shared_from_this(), onRewarded](const std::string& choice) {
                              if (choice == "Watch" && onRewarded) onRewarded();
                              self->onClosed();
                          });
    }

private:
    Ads::Kind kind;
    bool shown = false;
};

}  // namespace

void PracticeAds::Initialize(std::function<void(const std::string& status)> done) {
    StandIn::Later([done = std::move(done)] { done("Ready"); });
}

std::shared_ptr<Ads::Banner> PracticeAds::CreateBanner() {
    return std::make_shared<PracticeBanner>();
}

void PracticeAds::Load(Kind kind, const Request&, Loaded done) {
    ++requests;
    StandIn::Later([kind, done = std::move(done)] {
        if (Fills())
            done(std::make_shared<PracticeFullScreen>(kind), "");
        else
            done(nullptr, NoFill);
    });
}

void PracticeAds::OpenInspector(std::function<void(const std::string& error)> closed) {
    if (!Fills()) return StandIn::Later([closed] { closed(NoFill); });
    const auto& sheet = StandInSheet::Ask("Inspector", [closed](const std::string&) { closed(""); });
    sheet.detail->text = std::to_string(requests);
}
