// The clover field. It builds the clovers from the record when the garden starts, and draws the time that a
// picked one takes to grow again. That time only runs down at a load.
//
// Its object has a box collider, within which places are drawn, and a polygon collider, the ground.
#pragma once

#include <vector>

#include "data/save/SubRecords.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Clover;
class ConfilmPanel;

class CloverFarm : public Component {
public:
    static void Describe(Description<CloverFarm>& d);

    void checkCloverCreate();
    // Picks every clover under the world point.
    bool CheckHitClover(Vec2 mousePoint);
    void CloverProc();
    void Recycle(int index);
    // To the record, not to the file.
    void SaveClover() const;
    // Shows the find, unless the tutorial or another screen has the player's attention.
    void AnnounceFourLeaf() const;

    static float rand_normal(float mu, float sigma);

    // The dialog's contents for a four-leaf clover.
    Template AddConfirm_pref;

private:
    void FitListToField();
    void LoadCloverObject(int index);
    void NewCloverObject(int index, bool fourLeafFlag);
    Vec2 DrawPlaceOnGround() const;
    Vec2 DrawFreePlace() const;
    bool IsCrowded(Vec2 place) const;
    const std::vector<Sprite>& SpritesOf(int element) const;
    void SortByHeight();

    Template cloverPrefab;
    std::vector<Sprite> cloverSprite, fourCloverSprite;
    Ref<ConfilmPanel> ConfilmUI;
    int cloverOrderInLayer = 0;
    float fourLeaf_percent = 1;
    int cloverMax = 20;
    // The time to grow again, in seconds.
    int clover_mu = 7200, clover_sigma = 1800;
    int cloverSpanMin = 300, cloverSpanMax = 14400;

    // The working copy of the record's list. An entry's position is its clover's index for good.
    std::vector<CloverDataFormat> cloverList;
    std::vector<Ref<Clover>> cloversObj;
    // Seconds since a clover was last removed; 0 while no save is pending.
    float saveTime = 0;
};
