// What is in the house: its backdrop, the frog at its pastime and the radio, and their master.
#pragma once

#include "scenes/masters/ObjectMaster.h"

class AnmAnimationObj;
class FrogStatePanel;
class RadioScrollView;
class SpriteRenderer;

class BackGround_MainIn : public Component {
public:
    static void Describe(Description<BackGround_MainIn>& d);

    void SetBackGround();

private:
    Ref<SpriteRenderer> back;
};

// Each rest between trips follows one pattern of pastimes, hour by hour.
class Frog : public Component {
public:
    static void Describe(Description<Frog>& d);

    void CreateCheck();
    void OpenFrogStateUI();

private:
    Ref<FrogStatePanel> FrogStateUI;
    // The candles are lit and the hat is on its peg only while the frog is home.
    Ref<AnmAnimationObj> CandleObj, CandleObj_2, Bousi;
};

class Radio : public Component {
public:
    static void Describe(Description<Radio>& d);

    void CreateCheck();
    void OpenRadioUI();
    void RewardVideoUI();
    // Only if a video is ready.
    void IconEnable();
    void IconDisable() { Icon->SetActive(false); }

private:
    Ref<RadioScrollView> RadioUI;
    // The offer of a reward.
    Ref<SceneObject> Icon;
};

class ObjectMaster_MainIn : public ObjectMaster {
public:
    static void Describe(Description<ObjectMaster_MainIn>& d);

    Ref<::Frog> Frog;
    Ref<::Radio> Radio;
    Ref<AnmAnimationObj> Tutorial_Frog;

private:
    void Object_Start() override;

    Ref<BackGround_MainIn> _Back;
};
