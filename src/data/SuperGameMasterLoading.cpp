// The game master's start-up, loading routine and frame loop, and the few services that call a manager. This
// is the one file of the game master that knows the managers.
#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/save/SaveFiles.h"
#include "data/save/SaveManager.h"
#include "foundation/scene/Tag.h"
#include "foundation/util/Version.h"
#include "pictures/PictureCreator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/providers/RemoteSettings.h"
#include "platform/scene/Description.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scenes/audio/AudioManager.h"
#include "scenes/tutorial/TutorialController.h"
#include "services/Analytics.h"
#include "services/RemoteConfigManager.h"
#include "services/ads/AdMobManager.h"
#include "services/consent/Att.h"
#include "services/support/CompensationServer.h"
#include "travel/EventTimerManager.h"
#include "travel/LocalEventManager.h"
#include "travel/TravelSimulator.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr float SecondsPerDay = 86400;

// What the question says of the two files. A load that reads neither writes nothing, so each file that it
// found is still there, to be kept.
Lang::TextDB UnreadableFilesText() {
    const Files& files = Files::Get();
    // The backup is checked first, so when both files are missing the text is the one for a
    // missing backup.
    if (!files.Exists(SaveFiles::BackupOf(Define::SaveName_Binary())))
        return Lang::TextDB::Save_UnreadableNoBackup;
    if (!files.Exists(Define::SaveName_Binary())) return Lang::TextDB::Save_BackupUnreadableNoSave;
    return Lang::TextDB::Save_Unreadable;
}

// Shows the progress for a frame.
Wait Reach(float progress) {
    SuperGameMaster::LoadingProgress = progress;
    return NextFrame();
}

// The progress shown once a step is done. The steps move the bar from the 50 reached before them
// up to 60.
float ProgressAfter(SuperGameMaster::ElapsedStep step) {
    switch (step) {
        case SuperGameMaster::ElapsedStep::Clover: return 50;
        case SuperGameMaster::ElapsedStep::TimedEvents: return 55;
        case SuperGameMaster::ElapsedStep::Trips: break;
    }
    return 60;
}

std::string SceneName(Scenes scene) {
    return scene == Scenes::Tracking ? "TrackingConfig" : EnumName(scene);
}

void OnActiveSceneChanged(const std::string& before, const std::string& after) {
    Journal::Info("[SuperGameMaster] Scene を 切り替えました： preChangedScene:{0} postChangedScene:{1}",
                  before, after);
}

std::string VersionText() {
    Journal::Info("{}", Define::VERSION());
    std::string text = "Ver." + LocalApplication::Util::VersionFloatToString(Define::VERSION());
    if (!std::string_view(Define::BUILD).empty())
        text += fmt::format("({}{})", Define::BUILD, Define::BUILD_NUM);
    return text;
}

// True in the frame in which the object is found.
bool Discover(Ref<SceneObject>& object, std::string_view name) {
    // An object already found gives false, so the callers set a label's text or a panel's size
    // just once.
    if (object) return false;
    object = World::Get().FindByName(name);
    return object;
}

}  // namespace

void SuperGameMaster::Describe(Description<SuperGameMaster>& d) {
    d.Field("SuperCanvas", &SuperGameMaster::SuperCanvas);
}

SuperGameMaster* SuperGameMaster::Get() {
    return TagExtensions::Find<SuperGameMaster>(Tag::SuperGameMaster);
}

void SuperGameMaster::OnCreate() {
    Journal::SetEnabled(!Define::STOP_DEBUGLOG);
    Journal::Warning("[SuperGameMaster] Start");
    // exchange returns the old value while setting the flag: the first master sees false and goes
    // on, and a later one sees true and removes itself.
    if (std::exchange(create_SuperMaster, true)) {
        // Hidden at once, so that the managers beside it never come to life.
        SetActive(false);
        Object().Destroy();
        return;
    }

    inCharge = true;
    Object().KeepAcrossScenes();
    Application::Get().SetTargetFrameRate(FramesPerSecond);
    if (!Define::STOP_DEBUGLOG && SuperCanvas) SuperCanvas.Instantiate(&Object());
    World::Get().onSceneChanged.Add(*this, OnActiveSceneChanged);
    // Comes before the calls below, since picture, audioMgr and the loading routine are reached
    // through the references filled here.
    FindManagers();
    Set_UICanvasSize();
    picture->Set_tmbSize();
    audioMgr->Init();
    StartInitLoading();
}

void SuperGameMaster::OnDestroy() {
    // A surplus master is destroyed as well, but never had inCharge set. Without this test its end
    // would call Reset while the first master is still running.
    if (inCharge) Reset();
}

void SuperGameMaster::FindManagers() {
    // The manager's class is deduced from the type of the reference, and the component is taken
    // from this same object. A new manager needs a member and a line below.
    const auto find = [this]<class Manager>(Ref<Manager>& manager) { manager = &Object().Get<Manager>(); };
    find(saveMgr);
    find(sDataBase);
    find(evtMgr);
    find(travel);
    find(picture);
    find(audioMgr);
    find(tutorial);
    find(admobMgr);
    find(cServer);
    find(remortMgr);
    find(remoteConfig);
}

void SuperGameMaster::Set_UICanvasSize() {
    constexpr Vec2 least{Define::CANVAS_SIZE_X, Define::CANVAS_SIZE_Y};
    constexpr Vec2 most{Define::CANVAS_SIZE_MAX_X, Define::CANVAS_SIZE_MAX_Y};
    const Vec2 scale = Vec2(Screen::Get().Dimensions()) / least;
    const bool wide = scale.x > scale.y;
    const float ratio = wide ? scale.x / scale.y : scale.y / scale.x;

    const int axis = wide ? 0 : 1;
    UICanvasSize = least;
    // Only the axis with the larger scale grows, up to its maximum; the other keeps the least
    // size. If that size were 600 by 900, a 1200 by 2700 screen would scale by 2 and 3, so the
    // ratio is 1.5 and the height 1350 before the clamp.
    UICanvasSize[axis] = std::clamp(least[axis] * ratio, least[axis], most[axis]);
    Journal::Info("[SuperGameMaster] 画面サイズを取得しました：<{}> scale：{}／({}, {})",
                  wide ? "Wide" : "Tail", ratio, UICanvasSize.x, UICanvasSize.y);
}

void SuperGameMaster::StartInitLoading() {
    // Two loadings at once would apply the elapsed time twice.
    loading.Stop();
    // A stopped routine never reaches its last line, where this is cleared, so it is cleared here.
    nowLoading = false;
    loading = StartRoutine(initLoading());
}

void SuperGameMaster::init() {
    GameTimer = 0;
    cServer->server_select = Define::DEBUG_SERVER ? 2 : 3;
}

Routine SuperGameMaster::initLoading() {
    // Stays true when the routine returns early for want of a record, which keeps OnUpdate from
    // leaving InitScene.
    nowLoading = true;
    LoadingProgress = 0;
    init();
    co_await Reach(2);
    // Waits for the player's answer to the tracking request before the ad form is loaded.
    co_await AttRoutine();

    admobMgr->LoadForm();
    co_await saveMgr->CheckSerializeConverter();
    co_await Reach(5);
    if (!LoadData()) co_await OfferNewGame();
    // The loading never ends without a record, so no scene starts and nothing is saved.
    if (!saveData) co_return;
    co_await Reach(10);

    // Set without giving up a frame, so the value shows only if the wait that follows lasts into
    // one.
    LoadingProgress = 25;
    co_await remoteConfig->GetRemoteTexture();

    LoadingProgress = 30;
    // The loading also runs on a reload, when the pictures may already be in memory.
    if (saveMgr->isLoadOK_Picture)
        Journal::Info("[SuperGameMaster] ◆ スキップ：写真データの読み込み");
    else
        co_await saveMgr->Load_Picture();
    co_await Reach(40);

    tutorial->SetUpTutorial();
    co_await Reach(42);
    admobMgr->RequestCheck();
    co_await Reach(45);
    // SetEventResource reads the event from this manager further down, so the sync has to be
    // waited for first.
    co_await remortMgr->WaitSync();
    co_await Reach(50);

    // Taken once, so that the elapsed steps and the audio work with the same span. Fractions are
    // dropped: 90.7 seconds count as 90.
    const int timeSpanSec = static_cast<int>(LastTime_SpanSec());
    // With a time error, or while the tutorial does not accept the clock, no step is applied and
    // picture->Proc is left out too. The rest of the loading still runs.
    if (!timeError && tutorial->ClockOk()) co_await ApplyElapsedTime(timeSpanSec);
    co_await Reach(90);

    SetEventResource();
    co_await Reach(97);
    audioMgr->AudioInit(timeSpanSec);
    co_await Reach(98);
    // Placed near the end, so a loading that stops without a record never gets to it.
    co_await saveMgr->CheckSerializeDelete();
    co_await Reach(99);

    final();
    LoadingProgress = 100;
    Assets::Get().UnloadUnused();
    // Must stay last: once this is false, OnUpdate moves from InitScene to the start scene.
    nowLoading = false;
}

Routine SuperGameMaster::AttRoutine() {
    if (!Att::IsNotDetermined()) co_return;
    // Shared, since the loading may be stopped before the player answers.
    const auto answered = std::make_shared<bool>(false);
    Att::RequestTrackingAuthorization([answered](Att::Status) { *answered = true; });
    while (!*answered) co_await EndOfFrame();
}

Routine SuperGameMaster::OfferNewGame() {
    notices.Ask(UnreadableFilesText());
    while (notices.QuestionOpen()) co_await NextFrame();
    // Refusing quits without making a record. The caller then checks saveData and ends the
    // loading.
    if (!notices.AnsweredYes()) {
        Application::Get().Quit();
        co_return;
    }
    saveData = saveMgr->NewGame();
    LoadData();
}

Routine SuperGameMaster::ApplyElapsedTime(int timeSpanSec) {
    for (const ElapsedStep step : ElapsedSteps) {
        ApplyElapsedStep(step, timeSpanSec);
        co_await Reach(ProgressAfter(step));
    }
    // Runs once, after all the steps have been applied.
    co_await picture->Proc();
}

void SuperGameMaster::ApplyElapsedStep(ElapsedStep step, int timeSpanSec) {
    switch (step) {
        case ElapsedStep::Clover: MathTime_Clover(timeSpanSec); break;
        case ElapsedStep::TimedEvents:
            // Stale postcards go before the event timers are advanced, so keep this order.
            PictureCreator::DropStalePostcards();
            EventTimerManager::Proc(timeSpanSec);
            break;
        case ElapsedStep::Trips: TravelSimulator::Proc(timeSpanSec); break;
    }
}

void SuperGameMaster::SetEventResource() {
    const Remote::Evt season = tutorial->BGM_EvtOK() ? remortMgr->evt : Remote::Evt::NONE;
    // setEvt is the season of the backgrounds now held, so a reload in the same season loads
    // nothing.
    if (season == setEvt) {
        Journal::Info("[SuperGameMaster] RemoteResource データのロードをスキップしました");
        return;
    }

    const Sprite garden = Assets::Get().FindSprite(Define::MainOutBackResource.at(season));
    const Sprite house = Assets::Get().FindSprite(Define::MainInBackResource.at(season));
    // Both images must be there before either is assigned, so garden and house always change
    // together. On failure setEvt keeps its old value, and the next loading tries again.
    if (!garden || !house) {
        Journal::Error("[SuperGameMaster] backImage が null です！！");
        return;
    }
    backImage_MainOut = garden;
    backImage_MainIn = house;
    setEvt = season;
    Journal::Info("[SuperGameMaster] {} 用の背景を取得しました", season);
}

// The stocks are reported at the first load of each day.
void SuperGameMaster::final() {
    // Both tests are needed. From 23:00 to 01:00 is only 7200 seconds, yet the day differs; the
    // same day number a month later matches, yet the span is far above 86400.
    const bool sameDay =
        deviceTime.Split().day == loadedLastTime.Split().day && LastTime_SpanSec() < SecondsPerDay;
    if (timeError || sameDay || !Define::SEND_ANALYTICS || CloverPointStock() > Define::CloverMax) return;
    Analytics::Send(CustomEvent::Evt::Base, {{CustomEvent::EvtVal::Base_Clover, CloverPointStock()},
                                             {CustomEvent::EvtVal::Base_Coupon, CouponStock()},
                                             {CustomEvent::EvtVal::Base_Ticket, TicketStock()}});
}

void SuperGameMaster::OnUpdate() {
    // NextScene is set here and taken up further down in the same frame. NowScene thus becomes
    // InitScene at once, and the reload starts only one loading.
    if (NowScene == Scenes::_Reload) {
        NextScene = Scenes::InitScene;
        RemoteSettings::Get().ForceUpdate();
        StartInitLoading();
    } else if (NowScene == Scenes::InitScene && !nowLoading) {
        setNextScene(StartScene);
    }

    if (NextScene != Scenes::NONE) {
        // These two name no scene to load, but still become NowScene below. A requested _Reload is
        // therefore acted on in the next frame.
        if (NextScene != Scenes::_Reload && NextScene != Scenes::_Prev)
            World::Get().LoadScene(SceneName(NextScene));
        // Clears the request while taking it, so a scene is loaded once per request.
        NowScene = std::exchange(NextScene, Scenes::NONE);
    }
    GameTimer += Time::Delta();
}

void SuperGameMaster::OnOverlay() {
    if (NowScene != Scenes::InitScene) return;
    // The result is ignored because the slider needs a new value in every frame, not just in the
    // one where it is found.
    Discover(LoadingSlider, "LoadingSlider");
    if (LoadingSlider) LoadingSlider->Get<Slider>().SetValue(LoadingProgress);
    if (Discover(Version, "VersionText")) Version->Get<Label>().text = VersionText();
    if (Discover(UIRectPanel, "UIRectPanel")) UIRectPanel->Ui().SetExtent(UICanvasSize);
}

bool SuperGameMaster::CanPromoTrip() {
    return !timeError && remortMgr->GetEventEnable();
}

Sprite SuperGameMaster::GetTmpPicture(int actId) {
    return picture->GetTmpPicure_forActId(actId);
}

bool SuperGameMaster::DeleteTmpPicture(int actId) {
    const std::vector<int> ids = saveMgr->tmpPictureId();
    // Delete_Picture takes a position, so the actId is turned into its place in the id list. An id
    // not found gives the list's size, which is tested next.
    const int index = static_cast<int>(std::ranges::find(ids, actId) - ids.begin());
    if (index == std::ssize(ids)) {
        Journal::Info("[SuperGameMaster] 一時保存画像が削除できませんでした： actId = {}", actId);
        return false;
    }

    const bool deleted = saveMgr->Delete_Picture(Picture::SaveType::Temp, index);
    // The texture is dropped even if deleting the saved picture failed; the return value tells
    // only of the saved one.
    picture->DeleteTempTexture_forActId(actId);
    if (deleted)
        Journal::Info("[SuperGameMaster] 一時保存画像を削除： actId = {} / tmpIdx = {} / Count = {}", actId,
                      index, ids.size());
    return deleted;
}
