#include "pictures/KeepPostcard.h"

#include "data/SuperGameMaster.h"
#include "scenes/masters/UIMaster.h"
#include "travel/EventTimerManager.h"

// The album and the record are separate files. The album comes first, so that an interruption never loses the
// postcard. The temporary picture outlasts both: by it, the next loading knows a postcard that the album
// holds although the record still has it waiting.
bool KeepPostcard(UIMaster& ui, int evtId, const Sprite& postcard, DateTime date) {
    if (!SuperGameMaster::SavePictureList(true, *postcard.texture->Pixels(), date)) return false;
    EventTimerManager::delete_ActEvt_forId(evtId);
    if (ui.OnSave()) SuperGameMaster::DeleteTmpPicture(evtId);
    return true;
}
