// Shares a picture of the album, by way of a PNG file in the data folder.
#pragma once

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/scene/Component.h"

class UIMaster;

class SocialSender : public Component {
public:
    static constexpr char pngFileName[] = "pondtrail.png";

    // What a share button does. Coming back from the share sheet does not reload the game.
    void Share(Bitmap picture);
    // The interface is frozen until it ends. The player is told when it fails.
    Routine SendSocial(std::string socialText, std::string socialURL, Bitmap sendTex, Ref<UIMaster> ui);
    Routine SaveTmpImage(Bitmap sendTex);
    void DeleteTmpImage() const;
    static bool twitterAppCheck();

private:
    std::string imagePath;
    bool imageWritten = false;
};

// Names the screen that it is on, for a statistics service that the game does not use.
class HeatMapSender : public Component {
public:
    static void Describe(Description<HeatMapSender>& d);

    std::string eventName;
};

// The return notification is the same on every system, so this has nothing to add.
class IOSLocalNotification {};
