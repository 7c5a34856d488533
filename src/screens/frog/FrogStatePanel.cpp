/*
 * Edits the name and title as a draft, in the input field and `achieveId`, which reaches the
 * record only through `SaveData`. Apart from that, `CheckGetAchive` collects new achievements in
 * `getAchiIdList`, and `GetAchiveDisp` announces them one by one, each closed dialog leading to
 * the next.
 */
#include "screens/frog/FrogStatePanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/rules/Achievements.h"
#include "platform/scene/Description.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/HelpPanel.h"
#include "screens/frog/FrogNamePanel.h"

namespace {

using Game = SuperGameMaster;

// The id whose announcement is followed by a help bubble.
constexpr int FirstAchievement = 0;

}  // namespace

void FrogStatePanel::Describe(Description<FrogStatePanel>& d) {
    d.Field("InputUI", &FrogStatePanel::InputUI);
    d.Field("AchieveUI", &FrogStatePanel::AchieveUI);
    d.Field("announcement", &FrogStatePanel::announcement);
    d.Operation("ClosePanel", &FrogStatePanel::ClosePanel);
    d.Operation("OutOfFocus", &FrogStatePanel::OutOfFocus);
}

void FrogStatePanel::OpenPanel() {
    OpenOverScene("SE_Frog");
    GetData();
    // `OpenOverScene` leaves the back key alone, so it is taken here. Closing by that key drops
    // the draft.
    BackFunc();
}

void FrogStatePanel::ClosePanel(bool save) {
    InputUI->EndEdit();
    // An emptied field falls back to the name from the opening, so that no empty name is saved.
    if (InputUI->text.empty()) InputUI->text = beforeName;
    if (save) SaveData();
    CloseOverScene(save ? "SE_Enter" : "SE_Cancel");
}

void FrogStatePanel::BackFunc() {
    UI().BackFunc_Replace([this] { ClosePanel(false); });
}

void FrogStatePanel::GetData() {
    InputUI->text = beforeName = Game::GetFrogName();
    SetAchiData(Game::GetAchieveId());
}

void FrogStatePanel::SaveData() {
    Game::SetFrogState(InputUI->text, achieveId);
    UI().OnSave();
}

// Used for the stored title and for a choice from the list. An id without a row leaves the label
// empty but is still kept.
void FrogStatePanel::SetAchiData(int achiId) {
    achieveId = achiId;
    const AchieveDataFormat* row = Game::sDataBase->AchieveDB.Find(achiId);
    AchieveUI->text = row ? row->name : "";
}

void FrogStatePanel::OutOfFocus() {
    CutToFrogName(*InputUI);
}

void FrogStatePanel::CheckGetAchive() {
    getAchiIdList.clear();
    for (const AchieveDataFormat& row : Game::sDataBase->AchieveDB.data) {
        if (Game::CheckAchieveFlag(row.id)) continue;
        // One without conditions is announced on its own; the rest wait for the next check.
        if (Achievements::HasNoConditions(row)) {
            Game::Set_GetAchieve(row.id);
            getAchiIdList.push_back(row.id);
            return;
        }
        // Not flagged as earned yet: that happens in `GetAchiveDisp`, so a row that was not
        // announced is found again by the next check.
        if (Achievements::Reached(row)) getAchiIdList.push_back(row.id);
    }
}

void FrogStatePanel::GetAchiveDisp() {
    if (getAchiIdList.empty()) return;
    const int id = getAchiIdList.front();
    const AchieveDataFormat* row = Game::sDataBase->AchieveDB.Find(id);
    if (!row) return;

    Dialog().Present(
        announcement, Text(Lang::TextDB::FrogStatePanel_GetAchiveDisp_GetAchive__1, row->name), [this, id] {
            // With 0 and 4 in the list, the dialog for 0 is followed by the help bubble, and its
            // tap announces 4. After that dialog the list is empty and the chain ends.
            if (id != FirstAchievement) return GetAchiveDisp();
            Help().Explain(
                Text(Lang::TextDB::FrogStatePanel_GetAchiveDisp_FirstAchiveHelp__1, Game::GetFrogName()),
                [this] { GetAchiveDisp(); });
        });
    // Flag, removal and saving do not wait for the tap. When the dialog's action runs, this id has
    // left the list, which is why the action holds a copy and the next call finds the following
    // one.
    Game::Set_GetAchieve(id);
    getAchiIdList.pop_front();
    UI().OnSave();
}
