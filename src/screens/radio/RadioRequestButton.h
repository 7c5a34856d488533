// One song in the radio's list.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;
class Label;
class RadioScrollView;

class RadioRequestButton : public Component {
public:
    static void Describe(Description<RadioRequestButton>& d);

    void PushButton();

    void SetScrollView(RadioScrollView& list);
    void SetId(int id) { achiId = id; }
    void CngName(const std::string& text);
    // The mark of the song that is playing.
    void SetIcon(bool flag);
    // The mark of a song that costs a ticket.
    void SetCostly(bool flag) { ticketMark->SetActive(flag); }

private:
    Ref<RadioScrollView> scrollViewUI;
    Ref<Label> nameText;
    Ref<Image> iconImage;
    Ref<SceneObject> ticketMark;
    int achiId = 0;
};
