// The row of buttons that lead to the other scenes.
#pragma once

#include "screens/common/ScreenPanel.h"

class Button;

class MovePanel : public ScreenPanel {
public:
    static void Describe(Description<MovePanel>& d);

    void Init();
    // The exchange button is disabled whatever the flags.
    void BtnDisabled(bool inHome, bool outHome, bool shop);

    void Push_GoInHome() { Go(Scenes::MainIn); }
    void Push_GoOutHome() { Go(Scenes::MainOut); }
    void Push_GoShop() { Go(Scenes::Shop); }
    // The exchange is open only while the date is known and a seasonal event runs.
    void Push_GoExchange();

    Ref<Button> InBtn, OutBtn, ShopBtn;
    // A scene need not have one.
    Ref<Button> ExchangeBtn;

private:
    void Go(Scenes scene) { UI().Leave(scene, "SE_Move"); }
};
