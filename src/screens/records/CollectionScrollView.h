// The book of what the frog has brought home: a tab of keepsakes and a tab of specialties, with a blank for
// each that is still to be found.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "screens/records/Collection.h"

class Button;
class DetailPanel;
class Image;

class CollectionScrollView : public Component {
public:
    static void Describe(Description<CollectionScrollView>& d);

    void init() { CreateButton(Collection::ShowType::Collect); }
    void CreateButton(Collection::ShowType showType);
    void DellButton();
    void PushCngBtn(Collection::ShowType type);
    void OpenInfoWindow(int id);

private:
    void AddEntry(const Collection::Entry& entry);

    Ref<DetailPanel> DetailUI;
    Ref<Button> CollectBtn, SpecialtyBtn;
    Template btnPref;
    Ref<SceneObject> contentsList;
    Sprite promoFrame;
    Collection::ShowType nowShowType = Collection::ShowType::NONE;
};

// One place in the book.
class CollectionButton : public Component {
public:
    static void Describe(Description<CollectionButton>& d);

    void OnClick();
    void SetData(int id, bool found);
    void CngImage(const Sprite& image);

    Ref<CollectionScrollView> MainScrollView;

private:
    Ref<Image> ItemImage;
    Ref<SceneObject> Blank;
    int collectId = 0;
    bool showFlag = false;
};
