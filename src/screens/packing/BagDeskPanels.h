// The packing screen: the bag that the frog takes on its next trip, and the desk from which it fills the
// bag's gaps. Changes stay in the two panels until the screen closes, which saves them and plans the trip
// anew.
#pragma once

#include <vector>

#include "screens/common/ScreenPanel.h"

class BagPanel;
class Button;
class FlickCheaker;

class BagDeskPanels : public ScreenPanel {
public:
    static void Describe(Description<BagDeskPanels>& d);

    void Init();
    void OpenPanels();
    // Says that no lunch is packed, and then opens.
    void OpenPanels_bubble();
    // There is no way to close without saving.
    void ClosePanels(bool save);
    // For when the game is left with the screen open.
    void CloseCheck();
    void PanelUpDate();
    void BackFunc();

    void ChangeDesk();
    void ChangeBag();
    // Shows EmptyIcon while the frog waits for a lunch.
    void CheckEmpty();
    void BtnDisabled(bool flag);

    // The item ids in the bag and then on the desk, as they stand on the screen.
    std::vector<int> Get_tmpListAll() const;
    FlickCheaker& Flicks() const;

    Ref<BagPanel> BagPanelUI, DeskPanelUI;
    // Both lie outside the screen.
    Ref<SceneObject> EmptyIcon;
    Ref<Button> BagOpenUI;

private:
    void CheckDeskHelp();
};
