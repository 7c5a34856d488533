// Shows what the game master has to say about the game's files in the scene's dialog, as soon as that is
// free.
#pragma once

#include "platform/scene/Component.h"

class ConfilmPanel;
class HelpPanel;

class NoticePresenter : public Component {
public:
    static void Describe(Description<NoticePresenter>& d);

private:
    void OnLateUpdate() override;

    Ref<ConfilmPanel> dialog;
    // The loading scene has none.
    Ref<HelpPanel> help;
};
