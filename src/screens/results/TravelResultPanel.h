// The page of one return home, in two stages: the keepsake and the specialties, then the clover and the
// tickets. The clover counter waits for the second.
#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Image;
class Label;
class NumObjCreater;
class ResultPanel;
struct CollectionDataFormat;
struct TripHaul;

class TravelResultPanel : public Component {
public:
    static void Describe(Description<TravelResultPanel>& d);

    // Before the haul is granted. A trip that the frog gave up has only the second stage.
    void CreateResult(bool success, int _evtId, const TripHaul& haul, int goalNodeId);
    void PushClose();
    // Lets the counter have this page's clover, once the page shows it.
    void Check_VirtualClover();

    Ref<ResultPanel> Controller;
    int evtId = 0;

private:
    static constexpr int SpecialtyMax = 10;

    void ShowStage(bool second);
    void ShowFoundCollectible(int collectionId);
    void ShowMissedCollectible(int goalNodeId);
    void ShowCollectible(const CollectionDataFormat& collectible, bool owned);
    void ShowSpecialties(const TripHaul& haul);

    Ref<SceneObject> MainUI, SubUI;

    Ref<SceneObject> CollectionResultPanel, CompleteStampImage;
    Ref<Image> CollectionImage;
    Ref<Label> collectionName;
    // The rays and sparkles round a first find.
    Ref<SceneObject> firstFindGlow;
    Sprite QuestionImg;

    Ref<SceneObject> SpecialtyImagePanel;
    // A slot, with the item's picture and its count as children.
    Template itemPref;

    Ref<NumObjCreater> numBase_Clover, numBase_Ticket;
    // Still held back from the counter.
    int getClover = 0;
};
