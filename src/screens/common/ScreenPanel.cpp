/*
 * Pairs the veil with its removal around a screen; closing also calls the master's `BackFunc`, so
 * callers replace that action after opening.
 */
#include "screens/common/ScreenPanel.h"

#include "scenes/audio/Sound.h"
#include "screens/common/LangImageModule.h"

void ScreenPanel::OpenOverScene(const std::string& sound, Color veil) {
    LangImageModule::SetSpritesIn(Object());
    SetActive(true);
    UI().Veil(veil);
    PlaySound(sound);
}

void ScreenPanel::CloseOverScene(const std::string& sound) {
    SetActive(false);
    UI().Unveil();
    PlaySound(sound);
    UI().BackFunc();
}
