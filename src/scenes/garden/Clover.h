// One clover standing in the field, from its touch to its removal.
#pragma once

#include "platform/scene/Component.h"

struct CloverDataFormat;
class CloverFarm;
class SpriteRenderer;

class Clover : public Component {
public:
    // The values of `element`.
    static constexpr int Ordinary = 0;
    static constexpr int FourLeaf = 1;

    static void Describe(Description<Clover>& d);

    void SetCloverData(int entryIndex, const CloverDataFormat& cloverData);
    // Starts the pick when the world point is on the clover.
    bool CloverHitCheck(Vec2 mousePoint);
    // Runs the pick; true once the clover is to be removed.
    bool Proc();

    Ref<SpriteRenderer> picture;
    int point = 1;
    int element = Ordinary;
    int spriteNum = 0;

private:
    void CloverGet();
    CloverFarm& Farm() const;

    int index = -1;
    // Seconds since the touch.
    float getTimer = 0;
    bool isTimer = false;
    bool isGet = false;
};
