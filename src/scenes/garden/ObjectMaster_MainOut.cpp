/*
 * Runs the garden's world and turns touches into clover picks or scrolling. In each update the
 * flick detector goes first, then a held touch is tried on the clovers and its drag is added to
 * flickMoveVector, and FlickMove spends that distance on the camera. A picked clover blocks that
 * last step until the touch ends. Camera moves go through MoveCameraTo, which keeps the limits and
 * the foreground's shift together.
 */
#include "scenes/garden/ObjectMaster_MainOut.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/scene/TransformExtensions.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "scenes/animation/AnmAnimation.h"
#include "scenes/garden/CharaTable.h"
#include "scenes/garden/CloverFarm.h"
#include "scenes/garden/GardenObjects.h"
#include "scenes/tutorial/TutorialController.h"

namespace {

void SetLocalX(SceneObject& object, float x) {
    LocalApplication::TransformExtensions::SetLocalXY(object, x, object.LocalPosition().y);
}

}  // namespace

void ObjectMaster_MainOut::Describe(Description<ObjectMaster_MainOut>& d) {
    d.Base<ObjectMaster>();
    d.Field("CloverFarm", &ObjectMaster_MainOut::CloverFarm);
    d.Field("Post", &ObjectMaster_MainOut::Post);
    d.Field("Table", &ObjectMaster_MainOut::Table);
    d.Field("Door", &ObjectMaster_MainOut::Door);
    d.Field("Frog", &ObjectMaster_MainOut::Frog);
    d.Field("_Back", &ObjectMaster_MainOut::_Back);
    d.Field("frontBackMain", &ObjectMaster_MainOut::frontBackMain);
    d.Field("frontObjects", &ObjectMaster_MainOut::frontObjects);
    d.Field("MainCamera", &ObjectMaster_MainOut::MainCamera);
    d.Field("frontGround_width", &ObjectMaster_MainOut::frontGround_width);
    d.Field("MainOut_width", &ObjectMaster_MainOut::MainOut_width);
    d.Field("sideX", &ObjectMaster_MainOut::sideX);
}

void ObjectMaster_MainOut::Object_Start() {
    _Back->SetBackGround();
    CloverFarm->checkCloverCreate();
    CloverFarm->SaveClover();
    if (SuperGameMaster::tutorial->TutorialComplete()) Table->Init();
    MoveCameraTo(CameraX());
    // Spreads the objects over the wider foreground: at a width of 1.2, one placed at 2 moves to
    // 2.4.
    for (SceneObject* object : frontObjects)
        SetLocalX(*object, object->LocalPosition().x * frontGround_width);
    // This asks the table for visitors, so it comes after Table->Init.
    RefreshDoor();
}

void ObjectMaster_MainOut::Object_Update() {
    ScrollAndCloverCheck();
    CloverFarm->CloverProc();
}

void ObjectMaster_MainOut::SaveObject() {
    CloverFarm->SaveClover();
    OnSave();
}

void ObjectMaster_MainOut::RefreshDoor() {
    Door->SetCollider(!Table->HasVisitor(), !Post->ShowsNew());
}

void ObjectMaster_MainOut::ScrollAndCloverCheck() {
    FlickChecker().FlickUpdate();
    // The last touch may have ended unseen, behind a dialog.
    if (Input::PointerPressed()) Call_FlickInit();
    if (Input::PointerHeld()) {
        // The |= keeps a hit for the rest of the touch, while each held frame still checks for
        // further clovers.
        hitFlickClover |= CloverFarm->CheckHitClover(Camera::ScreenToWorld(Input::PointerPosition()));
        TakeDrag();
    }
    if (!hitFlickClover) FlickMove();
    if (Input::PointerReleased()) Call_FlickInit();
}

// The subtraction here and the one in FlickMove cancel out, so a setVector.x of 0.5 moves the
// camera by +0.5.
void ObjectMaster_MainOut::Call_FlickMove(Vec2 setVector) {
    if (setVector == Vec2())
        TakeDrag();
    else
        flickMoveVector -= setVector.x;
    FlickMove();
}

void ObjectMaster_MainOut::Call_FlickInit() {
    flickMoveVector = 0;
    hitFlickClover = false;
    flickMoveBefore = {};
}

FlickCheaker& ObjectMaster_MainOut::FlickChecker() const {
    return Object().Get<FlickCheaker>();
}

void ObjectMaster_MainOut::TakeDrag() {
    const Vec2 drag = FlickChecker().nowFlickVector();
    // A finger that was already down when the garden opened has no known start.
    if (drag == Vec2() || FlickChecker().Get_CancelFlick()) return;
    // Adds only what is new since the last counted drag: at 20, 0 and then 5 pixels, the 0 is
    // skipped and the 5 counts as -15, which still ends at 5.
    flickMoveVector += Camera::ScreenToWorld(drag).x - Camera::ScreenToWorld(flickMoveBefore).x;
    flickMoveBefore = drag;
}

void ObjectMaster_MainOut::FlickMove() {
    // The camera goes against the finger, and the distance is reset so that it is not applied
    // twice.
    if (flickMoveVector != 0) MoveCameraTo(CameraX() - std::exchange(flickMoveVector, 0));
}

void ObjectMaster_MainOut::MoveCameraTo(float x) {
    x = std::clamp(x, -MainOut_width, MainOut_width);
    SetLocalX(*MainCamera, x);
    // The foreground reaches its end together with the camera: with the default sizes, x = 1.92
    // gives -(5.76 * 1.2 - 5.76), about -1.15.
    SetLocalX(*frontBackMain, -x / MainOut_width * (sideX * frontGround_width - sideX));
}
