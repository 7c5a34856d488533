// Fetches the notice that the mailbox can show: a JSON object, at the address in the settings, names a
// picture ("noticePic") and a link ("noticeURL"). What a failed fetch would have replaced stays as it was.
#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class RemoteConfigManager : public Component {
public:
    NAMED_MEMBER_ENUM(Status, None, Failed, Success, Pending);

    // The loading's step. The fetch and the download each give up after a few seconds.
    Routine GetRemoteTexture();
    Status GetRemoteConfigStatus() const { return status; }

    std::string noticePicture;
    // An http or https address, or empty.
    std::string noticeURL;
    Sprite noticeTexture;

private:
    // False for a reply that is no configuration.
    bool FetchCompleted(const std::string& configResponse);
    Routine DownloadPicture();

    Status status = Status::None;
};
