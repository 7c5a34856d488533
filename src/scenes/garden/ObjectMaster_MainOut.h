// The garden's world. It builds the garden, lets the finger either pick clover or drag the view, and saves
// whenever the garden is left.
#pragma once

#include <vector>

#include "platform/ui/Pointer.h"
#include "scenes/masters/ObjectMaster.h"

class AnmAnimationObj;
class BackGround_MainOut;
class CharaTable;
class CloverFarm;
class DoorObject;
class FlickCheaker;
class Post;

class ObjectMaster_MainOut : public ObjectMaster, public PointerHandler {
public:
    static void Describe(Description<ObjectMaster_MainOut>& d);

    void ScrollAndCloverCheck();
    // For a caller that moves the view while the world is frozen: by `setVector.x`, or else by the drag that
    // the flick detector sees.
    void Call_FlickMove(Vec2 setVector = {});
    void Call_FlickInit();
    FlickCheaker& FlickChecker() const;

    float CameraX() const { return MainCamera->LocalPosition().x; }
    // Stops at the garden's ends, and moves the foreground along.
    void MoveCameraTo(float x);

    // After a friend or the new-mail sign has come or gone.
    void RefreshDoor();

    Ref<::CloverFarm> CloverFarm;
    Ref<::Post> Post;
    Ref<CharaTable> Table;
    Ref<DoorObject> Door;
    // The frog of the tutorial's opening.
    Ref<AnmAnimationObj> Frog;
    // How far the camera goes to either side.
    float MainOut_width = 1.92f;

private:
    void Object_Start() override;
    void Object_Update() override;
    void Object_OnDisable() override { SaveObject(); }
    void Object_OnPouse() override { SaveObject(); }
    void Object_ApplicationQuit() override { SaveObject(); }

    // Claiming drags keeps one that begins on the door or the mailbox from ending as a tap.
    bool Wants(PointerKind kind) const override { return IsDragging(kind); }

    void SaveObject();
    void TakeDrag();
    void FlickMove();

    Ref<BackGround_MainOut> _Back;
    Ref<SceneObject> frontBackMain, MainCamera;
    std::vector<Ref<SceneObject>> frontObjects;
    // The foreground is this much wider than the garden, whose half width is sideX.
    float frontGround_width = 1.2f;
    float sideX = 5.76f;

    // The drag as of the last frame, in pixels.
    Vec2 flickMoveBefore{};
    // How far the garden has yet to follow the finger, in world units.
    float flickMoveVector = 0;
    // A touch that has picked a clover never scrolls.
    bool hitFlickClover = false;
};
