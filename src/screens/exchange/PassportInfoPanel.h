// The window about one offer of the exchange, and how long it lasts.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

class PassportInfoPanel : public Component {
public:
    static void Describe(Description<PassportInfoPanel>& d);

    void Open(int id);
    void Close() { SetActive(false); }

private:
    Ref<Label> TitleText, InfoText, DateText;
    Ref<Image> MainImage;
};
