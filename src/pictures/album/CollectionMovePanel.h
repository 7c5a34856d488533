// The small pop-up of the garden and the house that leads to the album and the souvenirs.
#pragma once

#include "screens/common/ScreenPanel.h"

class CollectionMovePanel : public ScreenPanel {
public:
    static void Describe(Description<CollectionMovePanel>& d);

    void Init();
    void OpenUI();
    void CloseUI();

    void Push_Present();
    void Push_Album();
    // Snapshots are kept in the album, among the postcards.
    void Push_Snap() { Push_Album(); }

private:
    void BackFunc();
};
