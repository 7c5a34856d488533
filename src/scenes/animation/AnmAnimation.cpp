/*
 * Loads an animation and its sheet, and makes one child object for each placed sprite. Playing
 * follows a chain of indices: an action and a time give a step, the step gives a frame, and the
 * frame gives the run of children to show. Each update advances the time first and then loads anew
 * if `anmName` has changed.
 */
#include "scenes/animation/AnmAnimation.h"

#include <algorithm>

#include "foundation/log/GameLog.h"
#include "foundation/util/Indexes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Description.h"

namespace {

using LocalApplication::Util::IsValidIndex;

bool LiesOn(const Sprite& sheet, const AnmModule& module) {
    const Size size = sheet.NativeSize();
    return module.x + module.w <= size.x && module.y + module.h <= size.y;
}

Sprite Cut(const Sprite& sheet, const AnmModule& module) {
    constexpr Vec2 TopLeft{0, 1};
    // Modules count y from the top of the sheet, the cut from the bottom: on a sheet 256 high, y
    // 10 and h 20 give 226.
    const float bottom = sheet.NativeSize().y - static_cast<float>(module.y + module.h);
    return sheet.Cut({{module.x, bottom}, {module.w, module.h}}, TopLeft);
}

}  // namespace

SceneObject& AnmAnimation::CreateSceneObject(std::string name, std::string anmPath, std::string pngPath) {
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& animation = object.Add<AnmAnimation>();
    animation.pngName = std::move(pngPath);
    animation.anmName = std::move(anmPath);
    // Loads at once, so that the caller can set an action without waiting for an update.
    animation.UpdateAnmData();
    return object;
}

void AnmAnimation::SetAction(int actionId, int frameTime) {
    currentAction = actionId;
    SetActionTime(frameTime);
    isPlaying = true;
}

int AnmAnimation::SetActionTime(int frameTime) {
    if (!IsValidIndex(anmData.actions, currentAction)) return -1;
    const AnmAction& action = anmData.actions[currentAction];
    // Wraps the time, so actions loop: with 8 steps, time 10 becomes 2. The size is never zero
    // here, as AnmData refuses such an action.
    currentActionTime = std::max(frameTime, 0) % action.sequenceSize;
    SetSequence(action.sequenceIndex + currentActionTime);
    return currentActionTime;
}

void AnmAnimation::SetSequence(int seqId) {
    if (!IsValidIndex(anmData.sequences, seqId)) return;
    currentSequence = seqId;
    SetFrame(anmData.sequences[currentSequence].frame);
}

void AnmAnimation::SetFrame(int frameId) {
    if (!IsValidIndex(anmData.frames, frameId)) return;
    const AnmFrame& frame = anmData.frames[frameId];
    // A frame owns a run of neighbouring children: index 3 and size 2 show children 3 and 4 and
    // hide the rest.
    for (int i = 0; i < std::ssize(renderers); ++i)
        renderers[i]->SetActive(i >= frame.spriteIndex && i < frame.spriteIndex + frame.spriteSize);
}

void AnmAnimation::SetSprite(int spriteId) {
    // Adds to what is showing. While an action is set, the next update picks its frame again and
    // undoes this.
    if (IsValidIndex(renderers, spriteId)) renderers[spriteId]->SetActive(true);
}

void AnmAnimation::DeactivateSprites() {
    for (SceneObject* renderer : renderers) renderer->SetActive(false);
}

void AnmAnimation::Deactivate() {
    currentAction = currentActionTime = currentSequence = -1;
    isPlaying = false;
    DeactivateSprites();
}

bool AnmAnimation::LoadAnm(const std::string& anmPath) {
    // Without a file, it returns before touching anything, so the present animation plays on.
    const std::optional<Bytes> bytes = Util::ReadBytesFromResource("art/" + anmPath, ".anm");
    if (!bytes) return false;
    DeactivateSprites();
    // The list must be empty before Build, since a child's place in it has to equal its sprite's
    // index in the file.
    for (SceneObject* renderer : std::exchange(renderers, {})) renderer->Destroy();
    if (anmData.Load(*bytes)) Build();
    // A fresh load shows nothing and has no action; SetAction has to follow it.
    Deactivate();
    return true;
}

void AnmAnimation::UpdateAnmData() {
    // The name is noted only after a load, so a missing file is tried again at the next update,
    // but a damaged one is not. A change of `pngName` alone loads nothing.
    if (anmName != loadedAnmName && LoadAnm(anmName)) loadedAnmName = anmName;
}

void AnmAnimation::Build() {
    const Sprite sheet = Assets::Get().FindSprite(pngName);
    // Every module is checked before the first child is made. Emptying the data then makes later
    // index checks fail, so playing does nothing.
    if (!sheet || !std::ranges::all_of(anmData.modules, [&](const auto& m) { return LiesOn(sheet, m); })) {
        Journal::Error("[AnmAnimation] the sheet '{}' does not fit its animation", pngName);
        anmData = {};
        return;
    }
    for (const AnmSprite& placed : anmData.sprites) {
        const auto index = std::ssize(renderers);
        SceneObject& object = SceneObject::Create(fmt::format("Sprite{}", index), &Object());
        // A later sprite lies nearer the camera.
        object.SetLocalPosition(Vec3(placed.x, -placed.y, -index) / Sprite::UnitsPerWorldUnit);
        object.Add<SpriteRenderer>().sprite = Cut(sheet, anmData.modules[placed.module]);
        renderers.emplace_back(&object);
    }
}

void AnmAnimation::OnUpdate() {
    if (currentAction >= 0 && currentActionTime >= 0) Advance();
    UpdateAnmData();
}

void AnmAnimation::Advance() {
    int time = currentActionTime;
    if (isPlaying) {
        // Spends the time saved up before this update, one step per fifteenth of a second: 0.15
        // gives two steps and leaves about 0.017. This frame's own time counts from the next
        // update.
        for (; fpsTime > fpsClock; fpsTime -= fpsClock) ++time;
        fpsTime += Time::Delta();
    }
    SetActionTime(time);
}

void AnmAnimationObj::Describe(Description<AnmAnimationObj>& d) {
    d.Field("aniName", &AnmAnimationObj::aniName);
    d.Field("act", &AnmAnimationObj::act);
}

void AnmAnimationObj::SetUpAniAnimation() {
    if (aniObj) aniObj->Destroy();
    SetActive(true);
    aniObj = &AnmAnimation::CreateSceneObject("aniObj", aniName, aniName);
    // Works only because the file has been loaded by the call above; a load clears the action.
    aniObj->Get<AnmAnimation>().SetAction(act);
    aniObj->SetParent(&Object());
}

void AnmAnimationObj::SetUpAniAnimation(std::string name) {
    aniName = std::move(name);
    SetUpAniAnimation();
}
