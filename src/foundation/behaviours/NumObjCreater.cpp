/*
 * Splits a number into decimal digits and hands them to a row of image slots kept in objPool. An
 * empty pool marks the first call, which settles numMax and makes the slots; later calls clamp the
 * value to that maximum, fill the slots from the ones digit on and hide those left over.
 */
#include "foundation/behaviours/NumObjCreater.h"

#include <algorithm>

#include "foundation/util/Sequences.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"

void NumObjCreater::Describe(Description<NumObjCreater>& d) {
    d.Field("numMax", &NumObjCreater::numMax);
    d.Field("prefub", &NumObjCreater::prefub);
    d.Field("numSprites", &NumObjCreater::numSprites);
    d.Field("pref_pos", &NumObjCreater::pref_pos);
    d.Field("pref_width", &NumObjCreater::pref_width);
}

void NumObjCreater::createNumObj(int value, bool isStatic, AniMode aniMode) {
    const SceneObject& digit = prefub.Prototype();
    // Zero stands for unset, so the place and the spacing are read from the prototype and kept for
    // later calls.
    if (pref_pos == Vec3(0)) pref_pos = digit.LocalPosition();
    if (pref_width == 0) pref_width = static_cast<int>(digit.FindRect()->sizeDelta.x);
    createNumObj(value, pref_pos, pref_width, isStatic, aniMode);
}

void NumObjCreater::createNumObj(int value, Vec3 drawPos, int numWidth, bool isStatic, AniMode aniMode) {
    // Resolved before MakeSlots fills the pool that this test reads.
    if (aniMode == AniMode::FirstCancel) aniMode = objPool.empty() ? AniMode::Stop : AniMode::Play;
    if (objPool.empty()) {
        if (isStatic) numMax = std::min(numMax, value);
        numMax = std::max(numMax, 0);
        MakeSlots(drawPos, numWidth);
    }

    // With numMax at 99999, 120000 shows as 99999 and -5 as 0. For 42, slot 0 takes the 2, slot 1
    // the 4, and the others are hidden.
    std::string digits = std::to_string(std::clamp(value, 0, numMax));
    for (const auto& slot : objPool) {
        const bool shown = !digits.empty();
        if (aniMode != AniMode::NONE)
            slot->Object().Get<Animator>().SetEnabled(shown && aniMode == AniMode::Play);
        // Showing a slot again starts its animation afresh.
        if (aniMode == AniMode::Play) slot->SetActive(false);
        slot->SetActive(shown);
        if (!shown) continue;
        // Indexed by the digit itself, so the list needs ten pictures in order from 0 to 9; `at`
        // throws when one is lacking.
        slot->sprite = numSprites.at(digits.back() - '0');
        digits.pop_back();
    }
}

void NumObjCreater::MakeSlots(Vec3 drawPos, int numWidth) {
    const int count = LocalApplication::Util::CountDigits(numMax);
    for (int i = 0; i < count; ++i) {
        auto& slot = prefub.Instantiate<Image>(&Object());
        // With a width of 30, slot 2 lies 60 to the left of the ones digit.
        slot.Object().SetLocalPosition(drawPos - Vec3(i * numWidth, 0, 0));
        objPool.emplace_back(&slot);
    }
}
