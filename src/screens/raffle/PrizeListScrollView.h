// What each colour of ball can win. It only shows.
#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Label;

class PrizeListScrollView : public ScreenPanel {
public:
    static void Describe(Description<PrizeListScrollView>& d);

    void OpenScrollView();
    void CloseScrollView();
    void LoadImages();
    void DeleteImage();
    void BackFunc();

private:
    // By rank, white first.
    std::vector<Ref<SceneObject>> ItemPanels;
    Template itemPref;
    Ref<Label> infoText;
    // Gold first.
    std::vector<Ref<Label>> textList;
};
