// Composes postcards from their layers, and holds those that have arrived and are not yet kept or discarded.
// A postcard is composed only once: its PNG is stored with its event, so that its random choices stay.
#pragma once

#include <map>

#include "platform/core/DateTime.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class PictureCreator : public Component {
public:
    // The picture row setId, with companion charaId or -1. rndFix keeps the scene and its layers from
    // shifting. Whatever is missing from the tables is logged and left out.
    static Bitmap PictureCreate(int setId, int charaId, bool rndFix = false);
    // The seed is not used.
    static Bitmap Create(int setId, int charaId, [[maybe_unused]] int RandomSeed = 0) {
        return PictureCreate(setId, charaId);
    }

    // The loading's step: brings up the postcard of every active Picture event.
    Routine Proc();
    // Forgets stored postcards whose event is gone. Event ids are reused, so the loading does this before it
    // lets new events start.
    static void DropStalePostcards();

    // A blank postcard when the event has none.
    Sprite GetTmpPicure_forActId(int actId) const;
    // Leaves the stored file alone.
    void DeleteTempTexture_forActId(int actId);

    // The postcard that waits to replace a picture of the full album; -1 for none.
    void ChangePictureData(int _evtId, DateTime _dateTime);
    int GetChangePictureData() const { return evtId; }
    DateTime GetChangePictureData_DateTime() const { return picDate; }

    // The album's thumbnails, in pixels, follow the screen.
    void Set_tmbSize();
    Vec2 Get_tmbSize() const { return tmbSize; }

private:
    int evtId = -1;
    DateTime picDate;
    // By the id of the active event.
    std::map<int, Sprite> tmpTexture;
    Vec2 tmbSize{};
};
