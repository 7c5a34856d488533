// The game's inner state as text, in six views. Each shows the moment at which its button was pressed.
#pragma once

#include "debug/DebugPanel.h"

class DebugScrollView : public DebugPanel {
public:
    static void Describe(Description<DebugScrollView>& d);

    void OpenView();
    void CloseView() { Hide(); }

    void GetReservedList();
    void GetPackageList();
    void GetEventList();
    void GetFlagList();
    void GetBagList();
    void GetPictureList();

    // Drops every timed event and puts the frog at home. Nothing is saved.
    void Push_Refresh();

    void ShowDebugMenuButton() {}
    void HideDebugMenuButton() {}

private:
    // In the order of their buttons.
    enum class View { Reserved, Packages, Events, Flags, Bag, Pictures };

    void ShowView(View view, const std::string& text);

    Ref<Label> Result_text;
};
