// What the buttons of the debug menu do. Gifts change the record in memory only, and reach the file with the
// next save. Moving the clock and wiping end in a reload.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

class Label;

class DebugButton : public Component {
public:
    static void Describe(Description<DebugButton>& d);

    void UIActive() { OpenSwitch(Object()); }
    void OpenSwitch(SceneObject& obj) { obj.SetActive(!obj.ActiveSelf()); }

    void Debug_CloverGet(int num);
    void Debug_GetItem();
    void Debug_TrashItem();
    void Debug_Collection();
    void Debug_AddLeaflet();

    // Time passes between loads, so these move the time of the last load back. A negative amount makes the
    // game believe that the device's clock has gone back.
    void Debug_AddTimer(float addHour) { AdvanceTimeByHour(addHour); }
    static void AdvanceTimeByMin(float addMin);
    static void AdvanceTimeByHour(float addHour);
    static void AdvanceTimeByDay(float addDay);
    static void UpdateDeviceTime(DateTime t);
    void Debug_OkBackTime();

    void Debug_Data_Init();

    // The game never asks for an ad, so these two fetch their own first. The icon is on the house's radio.
    void Debug_Pop_VideoIcon();
    void Debug_Test_ShowInterStatial();
    // The phone's second way of showing an ad, which has nothing to try here.
    void Debug_Test_ShowInterStatial2() {}

    // Keeps the planner from replacing the notification, and says so in the object's label.
    void DebugTest_Notification_Change(SceneObject& obj);
    void Debug_Notification_ON(int sec);
    void Debug_Notification_OFF();

    // Tests of a phone's notification plug-ins, which have nothing to do here.
    void Debug_Test_AB_Notification_OFF() {}
    void Debug_Test_A_Notification([[maybe_unused]] int delayTime) {}
    void Debug_Test_B_Notification([[maybe_unused]] int delayTime) {}
    void Debug_Test_PlugIn_Notification([[maybe_unused]] int delayTime) {}
    void Debug_Test_PlugIn_Notification_Off() {}
    void RegisterNotificationSettings() {}
    void CheckNotificationRegistered() {}
    void OpenApplicationSettings() {}

private:
    void OnEnable() override;

    Routine PopVideoIcon();
    Routine ShowInterstitial();
    void Say(std::string words);

    // What came of a button whose effect cannot be seen from the menu.
    Ref<Label> note;
    // The switch outlasts the scene, and with it this caption.
    Ref<SceneObject> notificationSwitch;
};
