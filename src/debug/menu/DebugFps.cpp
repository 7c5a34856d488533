/*
 * Sums the frame times until more than half a second has gathered, then shows the average and
 * starts again. 31 frames in 0.52 seconds give 59, with the fraction cut off.
 */
#include "debug/menu/DebugFps.h"

#include "debug/DebugText.h"
#include "platform/ui/Label.h"

void DebugFps::OnStart() {
    text = &Object().Get<Label>();
}

void DebugFps::OnUpdate() {
    constexpr float Period = 0.5f, Bad = 15, Poor = 30;

    time += Time::Delta();
    ++cnt;
    if (time <= Period) return;

    const float fps = static_cast<float>(cnt) / time;
    const std::string_view color = fps <= Bad ? "red" : fps <= Poor ? "orange" : "";
    text->text = DebugText::Coloured(color, fmt::format("fps：{}", static_cast<int>(fps)));
    time = 0;
    cnt = 0;
}
