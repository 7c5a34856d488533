/*
 * Dresses the house when its scene starts: the backdrop, then the frog, then the radio. The frog's
 * pose comes from the stored pattern of this rest and the hours rested so far, and its position,
 * animation and hit box are looked up by that pose. The frog appears only while it is home, and
 * the radio only once its first flag is set. The operations open the matching panels.
 */
#include "scenes/home/HouseObjects.h"

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "foundation/util/Indexes.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "scenes/animation/AnmAnimation.h"
#include "screens/frog/FrogStatePanel.h"
#include "screens/radio/RadioScrollView.h"
#include "services/ads/AdMobManager.h"

namespace {

// Drawn once for each rest.
int PatternOfThisRest() {
    // A stored number outside 0 to FrogPatternMax - 1 makes a new draw. A valid one is kept, so
    // coming back during the same rest shows the same pattern.
    if (const int stored = SuperGameMaster::GetFrogMotion(); stored < 0 || stored >= Define::FrogPatternMax)
        SuperGameMaster::SetFrogMotion(Dice::Get().Range(0, Define::FrogPatternMax));
    return SuperGameMaster::GetFrogMotion();
}

int HoursRested() {
    // Subtracting in 64 bits keeps a negative rest time from overflowing. The division drops the
    // hour that has only begun: 7199 seconds give 1, 7200 give 2.
    return Saturate(std::int64_t{Define::FROG_RESTTIME_MAX} - SuperGameMaster::GetRestTime()) / 3600;
}

}  // namespace

void BackGround_MainIn::Describe(Description<BackGround_MainIn>& d) {
    d.Field("back", &BackGround_MainIn::back);
}

void BackGround_MainIn::SetBackGround() {
    back->sprite = SuperGameMaster::backImage_MainIn;
}

void Frog::Describe(Description<Frog>& d) {
    d.Field("FrogStateUI", &Frog::FrogStateUI);
    d.Field("CandleObj", &Frog::CandleObj);
    d.Field("CandleObj_2", &Frog::CandleObj_2);
    d.Field("Bousi", &Frog::Bousi);
    d.Operation("OpenFrogStateUI", &Frog::OpenFrogStateUI);
}

void Frog::CreateCheck() {
    SetActive(SuperGameMaster::GetHome());
    // Without the frog, the candles and the hat are not set up either.
    if (!SuperGameMaster::GetHome()) return;

    const int pattern = PatternOfThisRest();
    const std::vector<std::string>& poses = Define::Frogpattern[pattern];
    // The hour has to be a valid index here, since poses[hour] below does no check of its own.
    const int hour = LocalApplication::Util::ClipIndex(poses, HoursRested());
    const int pose = Define::FrogMotionNum.at(poses[hour]);

    Object().SetPosition({Define::FrogMotionPos.at(pose), 0});
    Object().Get<AnmAnimationObj>().SetUpAniAnimation(Define::FrogMotionName.at(pose));
    // The hit box changes with the pose, so that taps land on the frog as it is drawn.
    auto& box = Object().Get<BoxCollider>();
    box.offset = Define::FrogHitOffset.at(pose);
    box.size = Define::FrogHitSize.at(pose);

    for (AnmAnimationObj* decoration : {CandleObj, CandleObj_2, Bousi}) decoration->SetUpAniAnimation();
    Journal::Info("pattern = {} / span = {} [{}]", pattern, hour, pose);
}

void Frog::OpenFrogStateUI() {
    FrogStateUI->OpenPanel();
}

void Radio::Describe(Description<Radio>& d) {
    d.Field("RadioUI", &Radio::RadioUI);
    d.Field("Icon", &Radio::Icon);
    d.Operation("OpenRadioUI", &Radio::OpenRadioUI);
    d.Operation("RewardVideoUI", &Radio::RewardVideoUI);
}

void Radio::CreateCheck() {
    SetActive(SuperGameMaster::GetFirstFlag(Tutorial::Flag::FIRST_RADIO));
    if (!Object().ActiveSelf()) return;
    // If is_playRewardVideo is set, no draw is made. With IsRewardPer at 30, a draw of 29 shows
    // the icon and 30 does not.
    Icon->SetActive(!SuperGameMaster::admobMgr->is_playRewardVideo &&
                    static_cast<float>(Dice::Get().Range(0, 100)) < Define::IsRewardPer);
}

void Radio::OpenRadioUI() {
    RadioUI->Open(false);
}

void Radio::RewardVideoUI() {
    RadioUI->GetRewardWithoutVideo();
}

void Radio::IconEnable() {
    // If no video is ready, the icon stays as it was rather than being hidden.
    if (SuperGameMaster::admobMgr->Show_OK_RewardVideo()) Icon->SetActive(true);
}

void ObjectMaster_MainIn::Describe(Description<ObjectMaster_MainIn>& d) {
    d.Base<ObjectMaster>();
    d.Field("Frog", &ObjectMaster_MainIn::Frog);
    d.Field("Radio", &ObjectMaster_MainIn::Radio);
    d.Field("Tutorial_Frog", &ObjectMaster_MainIn::Tutorial_Frog);
    d.Field("_Back", &ObjectMaster_MainIn::_Back);
}

void ObjectMaster_MainIn::Object_Start() {
    _Back->SetBackGround();
    Frog->CreateCheck();
    Radio->CreateCheck();
}
