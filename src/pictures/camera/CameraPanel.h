// The camera of the garden and the house. One finger moves its frame; two, or the wheel, resize it. In the
// garden a drag beside the frame, or pushing it against a side, scrolls the view. A snapshot that is kept
// goes into the album.
#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/input/Input.h"
#include "screens/common/ScreenPanel.h"

class Image;
class ObjectMaster_MainOut;

class CameraPanel : public ScreenPanel {
public:
    enum class Phase { Camera, Shot, Result };
    // What the current touch does.
    enum class Mode { NONE = -1, Move, Scroll, Zoom, NoAct };

    static void Describe(Description<CameraPanel>& d);

    // With a full album it offers to go there instead.
    void OpenCamera();
    void ControllCamera();
    void ShotInit();
    void Result_Yes();
    void Result_No();
    void PushTwitter();
    void PushClose() { CloseCamera(); }
    void CloseCamera();

private:
    void OnUpdate() override { ControllCamera(); }

    void CameraPhase();
    void TwoFingers(Vec2 first, Vec2 second);
    void OneFinger(const Touch& touch);
    void ChooseMode(const Touch& touch);
    void Pinch(float spread);
    // As near as the panel's edges allow.
    void CentreFrameOn(Vec2 point);

    Rect Frame() const;
    float PixelsPerUnit() const;
    // From the panel's centre.
    Vec2 ToUnits(Vec2 pixel) const;

    Routine ReadScreenshot();
    void FinishScreenShot();
    void ShowKept(bool kept);

    void BackFunc();
    void BackFunc_2();
    void BackFunc_3();

    // Empty in the house.
    Ref<ObjectMaster_MainOut> ObjectMaster;
    Ref<SceneObject> SnapPanel, MaskCube, CameraResultPanel, CameraResult_YesNo, CameraResult_Saved;
    Ref<Image> PanelImage;
    // Kept out of the snapshot: hidden while the screen is read.
    std::vector<Ref<SceneObject>> DesableList;

    Phase cameraPhase = Phase::Camera;
    Mode cameraMode = Mode::NONE;
    // Frames that this touch has lasted, and since the last single touch.
    int modeTimer = 0, lastTap = 0;
    // From the finger to the frame's centre.
    Vec2 cameraCenter_diff{};
    Rect ScreenRect;
    // Between the two fingers, in the frame before.
    float backDist = 0;

    // The snapshot at the frame's size, and as the album will have it.
    Bitmap saveTex, print;
};
