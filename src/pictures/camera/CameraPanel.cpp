/*
 * Takes the player from framing a picture to keeping it, in three phases. While framing, each
 * update turns touches and the wheel into moving, resizing or scrolling, and the mode chosen for a
 * touch holds until the count of fingers is neither one nor two. The shot hides some objects,
 * reads the screen at the end of a frame and makes two bitmaps, one to show and one to store. The
 * result can then be saved, shared or dropped, and each stage sets its own back action.
 */
#include "pictures/camera/CameraPanel.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/util/AspectRatio.h"
#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "scenes/audio/Sound.h"
#include "scenes/garden/ObjectMaster_MainOut.h"
#include "screens/common/ConfilmPanel.h"
#include "services/web/SocialSender.h"

using LocalApplication::Util::CalcInscribedSize;

namespace {

// Frames before a touch is taken for a drag, and within which another is a second tap.
constexpr int TapCheckWait = 3, TapWait = 6;
// Spreading the fingers this far would double the frame.
constexpr float PinchLength = 500;
// One notch acts like fingers spread by 40, so it scales the frame by 1 + 40 / 500 = 1.08.
constexpr float SpreadPerWheelNotch = 40;
// Pixels of pushing against a side that scroll the garden by a world unit in each frame.
constexpr float EdgePushPixels = 5000;

// The whole snapshot on paper of a postcard's size, with the wider margin below.
Bitmap Printed(const Bitmap& snapshot) {
    constexpr int Margin = 14;
    constexpr Pixel Paper{0xff, 0xfa, 0xf0};

    Bitmap print(Size(Define::ALBUM_SIZE_X, Define::ALBUM_SIZE_Y), Bitmap::Format::Rgb, Paper);
    const Vec2 room = print.Dimensions() - 2 * Margin;
    const Bitmap fitted = snapshot.Resized(glm::round(CalcInscribedSize(snapshot.Dimensions(), room)));
    // Centred across, but not in height: on a print 300 high, a picture 200 high starts at row 300
    // - 14 - 200 = 86, leaving 14 rows at one end and 86 at the other.
    const Size corner((print.Width() - fitted.Width()) / 2, print.Height() - Margin - fitted.Height());
    for (int y = 0; y < fitted.Height(); ++y)
        for (int x = 0; x < fitted.Width(); ++x) print.At(corner.x + x, corner.y + y) = fitted.At(x, y);
    return print;
}

}  // namespace

void CameraPanel::Describe(Description<CameraPanel>& d) {
    d.Field("ObjectMaster", &CameraPanel::ObjectMaster);
    d.Field("SnapPanel", &CameraPanel::SnapPanel);
    d.Field("MaskCube", &CameraPanel::MaskCube);
    d.Field("CameraResultPanel", &CameraPanel::CameraResultPanel);
    d.Field("CameraResult_YesNo", &CameraPanel::CameraResult_YesNo);
    d.Field("CameraResult_Saved", &CameraPanel::CameraResult_Saved);
    d.Field("PanelImage", &CameraPanel::PanelImage);
    d.Field("DesableList", &CameraPanel::DesableList);
    d.Operation("OpenCamera", &CameraPanel::OpenCamera);
    d.Operation("ShotInit", &CameraPanel::ShotInit);
    d.Operation("Result_Yes", &CameraPanel::Result_Yes);
    d.Operation("Result_No", &CameraPanel::Result_No);
    d.Operation("PushTwitter", &CameraPanel::PushTwitter);
    d.Operation("PushClose", &CameraPanel::PushClose);
    d.Operation("CloseCamera", &CameraPanel::CloseCamera);
}

void CameraPanel::OpenCamera() {
    if (SuperGameMaster::GetPictureListCount(true) >= SuperGameMaster::Get_AlbumMax()) {
        UI().Veil();
        return Dialog().Ask(
            "写真がいっぱいです。\nさつえいに移動しますか？",
            [this] { UI().Leave(Scenes::Album, "SE_PageNext"); }, [this] { UI().Unveil(); });
    }

    OpenOverScene("SE_Enter", Color::Clear());
    SnapPanel->SetActive(true);
    CameraResultPanel->SetActive(false);
    // The limits of the frame and the pixel scale both rest on this, so it is measured at each
    // opening, before any touch is handled.
    ScreenRect = Object().Ui().Local();
    backDist = 0;
    cameraPhase = Phase::Camera;
    cameraMode = Mode::NONE;
    modeTimer = 0;
    // One more than TapWait, so that the first touch after opening cannot pass for a second tap.
    lastTap = TapWait + 1;
    Journal::Info("[CameraPanel] カメラ起動");
    BackFunc();
}

void CameraPanel::CloseCamera() {
    Object().Get<SocialSender>().DeleteTmpImage();
    SnapPanel->SetActive(false);
    CameraResultPanel->SetActive(false);
    CloseOverScene();
}

void CameraPanel::ControllCamera() {
    if (cameraPhase == Phase::Camera) CameraPhase();
}

void CameraPanel::CameraPhase() {
    if (ObjectMaster) ObjectMaster->FlickChecker().FlickUpdate();
    if (const float notches = Input::Wheel().y; notches != 0) Pinch(notches * SpreadPerWheelNotch);

    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1) {
        OneFinger(touches[0]);
    } else if (touches.size() == 2) {
        TwoFingers(ToUnits(touches[0].position), ToUnits(touches[1].position));
    } else {
        modeTimer = 0;
        cameraMode = Mode::NONE;
    }
    ++lastTap;
}

void CameraPanel::TwoFingers(Vec2 first, Vec2 second) {
    // A second finger cannot turn a move or scroll already under way into a resize.
    if (cameraMode != Mode::NONE && cameraMode != Mode::Zoom) return;
    const float distance = glm::distance(first, second);
    // The first frame of a pinch only records the distance, because backDist is still from an
    // earlier one.
    if (cameraMode == Mode::Zoom) Pinch(distance - backDist);
    cameraMode = Mode::Zoom;
    backDist = distance;
    ++modeTimer;
}

void CameraPanel::OneFinger(const Touch& touch) {
    switch (cameraMode) {
        case Mode::Zoom:
        // When one finger of a pinch lifts, the mode stays Zoom, so the finger that remains does
        // not drag the frame.
        case Mode::NoAct: return;
        case Mode::NONE: ChooseMode(touch); break;
        case Mode::Scroll: ObjectMaster->Call_FlickMove(); break;
        case Mode::Move: {
            const Vec2 wanted = ToUnits(touch.position) + cameraCenter_diff;
            CentreFrameOn(wanted);
            // What the clamp took away drives the scroll. Wanting x = 400 where 300 is the limit
            // gives -100, and at one pixel to a unit the garden moves by 0.02 in this frame.
            const float heldBack = MaskCube->Ui().anchoredPosition.x - wanted.x;
            if (ObjectMaster && heldBack != 0)
                ObjectMaster->Call_FlickMove({heldBack * PixelsPerUnit() / -EdgePushPixels, 0});
        }
    }
    ++modeTimer;
    // CameraPhase adds one right after, so lastTap is 0 while the finger is down and then counts
    // the frames without it.
    lastTap = -1;
}

// Decides once what a touch will do. The order matters: a button under the finger wins over a
// second tap, and only then does the wait begin.
void CameraPanel::ChooseMode(const Touch& touch) {
    const Vec2 point = ToUnits(touch.position);
    const bool justBegan = touch.phase == Touch::Phase::Began;
    if (justBegan && Pointer::ClickTargetAt(touch.position)) {
        // Pressing the shutter must not move what is framed.
        cameraMode = Mode::NoAct;
    } else if (justBegan && lastTap <= TapWait) {
        CentreFrameOn(point);
        cameraMode = Mode::Move;
        cameraCenter_diff = {};
    } else if (modeTimer < TapCheckWait) {
        // The mode stays NONE for the first three frames, which gives a second finger time to make
        // it a pinch.
        return;
    } else if (Frame().Contains(point)) {
        cameraMode = Mode::Move;
        // Keeping the distance from finger to centre stops the frame from jumping to the finger
        // when it is grabbed off centre.
        cameraCenter_diff = Frame().Centre() - point;
    } else {
        cameraMode = ObjectMaster ? Mode::Scroll : Mode::NoAct;
    }
    if (ObjectMaster) ObjectMaster->Call_FlickInit();
}

void CameraPanel::Pinch(float spread) {
    // The scale comes from the present width, so steps multiply: at scale 1.2 a spread of 50 gives
    // 1.2 * 1.1 = 1.32, before the limits apply.
    const float scale = Frame().size.x / Define::SNAP_SIZE_X * (1 + spread / PinchLength);
    MaskCube->Ui().sizeDelta = Vec2(Define::SNAP_SIZE_X, Define::SNAP_SIZE_Y) *
                               std::clamp(scale, Define::SNAP_SCALE_MIN, Define::SNAP_SCALE_MAX);
    // A frame that has grown beside an edge would stick out, so its centre is clamped again for
    // the new size.
    CentreFrameOn(Frame().Centre());
}

void CameraPanel::CentreFrameOn(Vec2 point) {
    // In a panel 600 wide, a frame 200 wide can have its centre from -200 to 200.
    const Vec2 reach = (ScreenRect.size - Frame().size) / 2.0f;
    MaskCube->Ui().anchoredPosition = glm::clamp(point, -reach, reach);
}

Rect CameraPanel::Frame() const {
    const UiRect& rect = MaskCube->Ui();
    return {rect.anchoredPosition - rect.sizeDelta / 2.0f, rect.sizeDelta};
}

float CameraPanel::PixelsPerUnit() const {
    const Vec2 screen = Screen::Get().Dimensions();
    // On a panel taller than 3 to 2 the width sets the scale, otherwise the height: 400 by 700
    // gives 233 against 200, so it is tall.
    const bool tall = ScreenRect.size.y / 3 > ScreenRect.size.x / 2;
    return tall ? screen.x / Define::CANVAS_SIZE_X : screen.y / Define::CANVAS_SIZE_Y;
}

Vec2 CameraPanel::ToUnits(Vec2 pixel) const {
    return (pixel - Vec2(Screen::Get().Dimensions()) / 2.0f) / PixelsPerUnit();
}

void CameraPanel::ShotInit() {
    // Leaving the Camera phase stops touches from moving the frame before the screen is read.
    cameraPhase = Phase::Shot;
    for (SceneObject* object : DesableList) object->SetActive(false);
    PlaySound("SE_Camera");
    // Closing now would leave those objects hidden.
    UI().BackFunc_Reset();
    StartRoutine(ReadScreenshot());
}

Routine CameraPanel::ReadScreenshot() {
    // The objects hidden by ShotInit are gone from the screen only once a frame has been drawn
    // without them.
    co_await EndOfFrame();
    const Rect frame = Frame();
    // Frame counts from the panel's centre, the pixels from a corner: -100 units at 2 pixels each
    // on a screen 800 wide is -200 + 400 = 200.
    const Vec2 corner = frame.min * PixelsPerUnit() + Vec2(Screen::Get().Dimensions() / 2);
    const Vec2 size = frame.size * PixelsPerUnit();
    Journal::Info(
        "[CameraPanel] 写真保存：saveRect：({}, {}, {}, {}) / (ReSizeRect) MaskCube：({}, {}),({}, {})",
        corner.x, corner.y, size.x, size.y, frame.Centre().x, frame.Centre().y, frame.size.x, frame.size.y);
    saveTex = Screen::Get().ReadPixels().Cropped(glm::max(corner, 0.0f), size);

    co_await EndOfFrame();
    // The print is made first, from the pixels as read; the next line scales saveTex to the
    // frame's size for showing.
    print = Printed(saveTex);
    saveTex = saveTex.Resized(frame.size);
    FinishScreenShot();
}

void CameraPanel::FinishScreenShot() {
    // Undoes the hiding in ShotInit. The back action cleared there returns at the end of this
    // method.
    for (SceneObject* object : DesableList) object->SetActive(true);
    SnapPanel->SetActive(false);
    CameraResultPanel->SetActive(true);
    ShowKept(false);
    UI().Veil();
    PanelImage->sprite = Sprite::Of(saveTex);
    PanelImage->SetNativeSize();
    Journal::Info("{}, {}", saveTex.Width(), saveTex.Height());
    cameraPhase = Phase::Result;
    BackFunc_2();
}

void CameraPanel::ShowKept(bool kept) {
    CameraResult_YesNo->SetActive(!kept);
    CameraResult_Saved->SetActive(kept);
}

void CameraPanel::Result_Yes() {
    // The player is told of a failed write, and can try again.
    if (!SuperGameMaster::SavePictureList(true, print, Clock::Get().Now())) return;
    UI().OnSave();
    PlaySound("SE_Enter");
    ShowKept(true);
    // Once the picture is kept, going back closes the camera; until then it drops the snapshot and
    // returns to framing.
    BackFunc_3();
}

void CameraPanel::Result_No() {
    // Nothing needs clearing, since the next shot overwrites both bitmaps.
    OpenCamera();
    PlaySound("SE_Cancel");
}

void CameraPanel::PushTwitter() {
    // What is shared is the version on paper, as the album stores it, not the bare snapshot on
    // show.
    Object().Get<SocialSender>().Share(print);
}

void CameraPanel::BackFunc() {
    UI().BackFunc_Replace([this] { PushClose(); });
}

void CameraPanel::BackFunc_2() {
    UI().BackFunc_Replace([this] { Result_No(); });
}

void CameraPanel::BackFunc_3() {
    UI().BackFunc_Replace([this] { CloseCamera(); });
}
