#include "pictures/KeepPostcard.h"

#include "data/SuperGameMaster.h"
#include "scenes/masters/UIMaster.h"
#include "travel/EventTimerManager.h"

// The album and the record are separate files. The album comes first, so that an interruption never loses the
// postcard; the record follows at once, because until it is written the postcard would arrive a second time.
// A temporary picture that is left over is dropped by the next loading.
bool KeepPostcard(UIMaster& ui, int evtId, const Sprite& postcard, DateTime date) {
    if (!SuperGameMaster::SavePictureList(true, *postcard.texture->Pixels(), date)) return false;
    EventTimerManager::delete_ActEvt_forId(evtId);
    ui.OnSave();
    SuperGameMaster::DeleteTmpPicture(evtId);
    return true;
}
