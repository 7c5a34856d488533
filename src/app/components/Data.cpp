/*
 * Makes the data layer's components known to layouts. GameState refers to the last two as saveMgr
 * and sDataBase, and LoadData() needs both.
 */
#include "app/Components.h"
#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveManager.h"
#include "platform/scene/Description.h"

void RegisterDataComponents() {
    RegisterComponent<SuperGameMaster>("SuperGameMaster");
    RegisterComponent<SaveManager>("SaveManager");
    RegisterComponent<ScriptableDataBase>("ScriptableDataBase");
}
