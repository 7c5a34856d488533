// Shows and edits the frog's name and title. It also finds the achievements that have been reached, and
// announces them.
#pragma once

#include <deque>
#include <string>

#include "platform/scene/Template.h"
#include "screens/common/ScreenPanel.h"

class InputField;
class Label;

class FrogStatePanel : public ScreenPanel {
public:
    static void Describe(Description<FrogStatePanel>& d);

    void OpenPanel();
    // Without `save` the record keeps its name and title.
    void ClosePanel(bool save);
    void BackFunc();
    void GetData();
    void SaveData();
    void SetAchiData(int achiId);
    void OutOfFocus();

    void CheckGetAchive();
    // One dialog after the other. An achievement counts as earned once it has been shown.
    void GetAchiveDisp();

private:
    Ref<InputField> InputUI;
    Ref<Label> AchieveUI;
    // Contents for the dialog.
    Template announcement;
    int achieveId = 0;
    std::string beforeName;
    // Reached, and still to be announced.
    std::deque<int> getAchiIdList;
};
