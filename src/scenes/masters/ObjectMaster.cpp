/*
 * Passes the world's requests for a scene change or a save to the scene's GameMaster, whose
 * reference must be set by then.
 */
#include "scenes/masters/ObjectMaster.h"

#include "platform/scene/Description.h"
#include "scenes/masters/GameMaster.h"

void ObjectMaster::Describe(Description<ObjectMaster>& d) {
    d.Field("GameMaster", &ObjectMaster::GameMaster);
    d.Operation("changeScene", &ObjectMaster::changeScene);
}

void ObjectMaster::changeScene(Scenes scene) {
    GameMaster->ChangeSceneCall(scene);
}

bool ObjectMaster::OnSave() {
    return GameMaster->OnSave();
}
