/*
 * Opens with the stored name in the field and accepts it through `PushEnter`, which the layout and
 * the back key share. An empty name leads to a dialog and back to the field; any other is stored,
 * and the tutorial moves on.
 */
#include "screens/frog/FrogNamePanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "data/save/ByteConverter.h"
#include "foundation/text/ByteCut.h"
#include "foundation/util/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/InputField.h"
#include "scenes/audio/Sound.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"

void CutToFrogName(InputField& input) {
    constexpr int Longest = 5;
    constexpr int Room = ByteConverter::TextRoom(Define::STR_SHORT);

    // Characters are cut first, then bytes, since a short name can still be too long for the
    // record: five characters of three bytes each take 15 bytes.
    const std::string name = LocalApplication::Util::TruncateLongString(input.text, Longest);
    input.text = LocalApplication::StringExtensions::CutToBytes(name, Room);
}

void FrogNamePanel::Describe(Description<FrogNamePanel>& d) {
    d.Field("InputUI", &FrogNamePanel::InputUI);
    d.Operation("PushEnter", &FrogNamePanel::PushEnter);
    d.Operation("OutOfFocus", &FrogNamePanel::OutOfFocus);
}

void FrogNamePanel::OpenNamePanel() {
    SetActive(true);
    InputUI->text = SuperGameMaster::GetFrogName();
    InputUI->Focus();
    PlaySound("SE_Popup");
}

void FrogNamePanel::OnUpdate() {
    // While the dialog is open, the key belongs to it.
    if (Input::KeyPressed(Key::Back) && !Dialog().IsOpen()) PushEnter();
}

void FrogNamePanel::PushEnter() {
    InputUI->EndEdit();
    if (!InputUI->text.empty()) return CloseNamePanel();
    Dialog().Tell(Text(Lang::TextDB::FrogNamePanel_PushEnter_NoName), [this] {
        InputUI->Focus();
        // The closing dialog gives the back key to the scene again. It is stopped once more,
        // because this panel reads the key itself.
        UI().BackFunc_Stop(true);
    });
}

void FrogNamePanel::CloseNamePanel() {
    SetActive(false);
    SuperGameMaster::saveData->frogName = InputUI->text;
    SuperGameMaster::tutorial->StepTutorial(true);
}

void FrogNamePanel::OutOfFocus() {
    CutToFrogName(*InputUI);
}
