// The list of achievements from which the frog's title is chosen. It lies below the FrogStatePanel.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class Label;

class AchieveScrollView : public ScreenPanel {
public:
    static void Describe(Description<AchieveScrollView>& d);

    void OpenScrollView();
    void CloseScrollView();
    // Changes only the panel's current choice. The record keeps the old title until the panel is
    // closed with saving.
    void SelectId(int achiId);
    void BackFunc();
    // Appends to `contentsList`, so `DeleteButton` has to run before it is called again.
    void CreateButton();
    void DeleteButton();

private:
    Ref<SceneObject> contentsList;
    Template btnPref;
};

class AchieveButton : public Component {
public:
    static void Describe(Description<AchieveButton>& d);

    void PushButton();
    void CngName(const std::string& nameStr);
    void CngInfo(const std::string& InfoStr);
    void SetId(int id) { achiId = id; }
    // Has to be called for each new entry, as it sets the button, the medal and the lock together.
    void SetEarned(bool earned);

private:
    Ref<Label> NameText, InfoText;
    Ref<SceneObject> Medal, Lock;
    int achiId = 0;
};
