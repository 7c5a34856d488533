/*
 * Carries one clover through its pick. A touch sets isTimer; from then on Proc counts the seconds,
 * gives the reward once and finally returns true, at which the farm destroys the object.
 */
#include "scenes/garden/Clover.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "scenes/audio/Sound.h"
#include "scenes/garden/CloverFarm.h"

void Clover::Describe(Description<Clover>& d) {
    d.Field("picture", &Clover::picture);
}

void Clover::SetCloverData(int entryIndex, const CloverDataFormat& cloverData) {
    index = entryIndex;
    point = cloverData.point;
    element = cloverData.element;
    spriteNum = cloverData.spriteNum;
    getTimer = 0;
    isTimer = isGet = false;
}

bool Clover::CloverHitCheck(Vec2 mousePoint) {
    // A clover already being picked refuses further touches, so the timer cannot start over.
    if (isTimer || !Object().Get<BoxCollider>().Contains(mousePoint)) return false;
    Object().Get<Animator>().SetTrigger("GetTrigger");
    PlaySound("SE_Clover");
    isTimer = true;
    // Proc follows in this same frame.
    getTimer = -Time::Delta();
    return true;
}

bool Clover::Proc() {
    if (!isTimer) return false;
    // After a touch in a frame of 0.02 seconds this goes from -0.02 to 0.
    getTimer += Time::Delta();
    // Later frames pass the time as well; isGet keeps them from paying again.
    if (getTimer >= Define::CloverGetTime && !std::exchange(isGet, true)) {
        CloverGet();
        // Comes after CloverGet, whose Recycle changes the farm's entry that is stored here.
        Farm().SaveClover();
    }
    return getTimer >= Define::CloverDestroyTime;
}

void Clover::CloverGet() {
    if (element == FourLeaf) {
        SuperGameMaster::GetItem(Define::FourLeafCloverID, point);
        Farm().AnnounceFourLeaf();
    } else if (element == Ordinary) {
        SuperGameMaster::getCloverPoint(point);
    }
    point = 0;
    Farm().Recycle(index);
}

CloverFarm& Clover::Farm() const {
    return Object().GetInParents<CloverFarm>();
}
