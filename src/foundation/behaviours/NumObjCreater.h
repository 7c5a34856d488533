// Draws a number with one picture per digit, from the ones digit leftwards. The first call makes the slots
// below this object; later calls only change what they show.
#pragma once

#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Image;

class NumObjCreater : public Component {
public:
    // FirstCancel is Stop on the first call and Play on the others.
    enum class AniMode { NONE, Play, Stop, FirstCancel };

    static void Describe(Description<NumObjCreater>& d);

    // With `isStatic`, the first value is also the largest that can ever be shown.
    void createNumObj(int value, bool isStatic = false, AniMode aniMode = AniMode::NONE);
    void createNumObj(int value, Vec3 drawPos, int numWidth, bool isStatic, AniMode aniMode);

private:
    void MakeSlots(Vec3 drawPos, int numWidth);

    int numMax = 99999;
    // Its place is that of the ones digit, and its width the distance from digit to digit.
    Template prefub;
    std::vector<Sprite> numSprites;
    Vec3 pref_pos{};
    int pref_width = 0;
    // The ones digit first.
    std::vector<Ref<Image>> objPool;
};
