// The window about one find of the collection book.
#pragma once

#include "screens/common/ScreenPanel.h"
#include "screens/records/Collection.h"

class Image;
class Label;

class DetailPanel : public ScreenPanel {
public:
    static void Describe(Description<DetailPanel>& d);

    void OpenPanel(int id, Collection::ShowType showType);
    void PushCloseButton();
    void BackFunc();

private:
    Ref<Label> DetailNameText, DetailPlaceText, DetailInfoText;
    Ref<Image> DetailImage;
};
