// An advertising network with nothing to advertise: each ad is a card that says that it is for practice.
#pragma once

#include "platform/core/Enum.h"
#include "platform/providers/Ads.h"

class PracticeAds : public Ads {
public:
    NAMED_MEMBER_ENUM(Answer, Fill, NoFill);

    void Initialize(std::function<void(const std::string& status)> done) override;
    std::shared_ptr<Banner> CreateBanner() override;
    void Load(Kind kind, const Request& request, Loaded done) override;
    void OpenInspector(std::function<void(const std::string& error)> closed) override;

    // How many full-screen ads have been asked for. The inspector shows it.
    int requests = 0;
};
