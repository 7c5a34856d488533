// A window of the debug tools. It lies among the scene's own screens, and opens and closes as they do.
#pragma once

#include <string>

#include "screens/common/ScreenPanel.h"

class Label;

class DebugPanel : public ScreenPanel {
protected:
    // `close` is what the back key and a tap beside the window do.
    void Show(Action close);
    void Hide();

    // For a label in a scroll view, which goes back to its top.
    static void Print(Label& label, std::string text);
};
