// The game master's clock, saving and scene requests.
#include "data/SuperGameMaster.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "data/save/SaveManager.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"

void GameState::Reset() {
    saveData.reset();
    notices = {};
    NowScene = Scenes::InitScene;
    NextScene = Scenes::NONE;
    PrevScene = StartScene = Scenes::MainOut;
    nowLoading = timeError = create_SuperMaster = isInitLocalNotification = false;
    LoadingProgress = GameTimer = 0;
    deviceTime = loadedLastTime = {};
    timeErrorString.clear();
    UICanvasSize = {Define::CANVAS_SIZE_X, Define::CANVAS_SIZE_Y};
    backImage_MainOut = backImage_MainIn = {};
    // Cleared together with the two sprites, since it says which season they were loaded for.
    setEvt.reset();
}

bool SuperGameMaster::LoadData() {
    // A record already in memory is kept, with any changes not yet saved; only the first loading
    // reads the files.
    if (!saveData)
        saveData = saveMgr->LoadData();
    else if (saveData->version < Define::VERSION())
        Application::Get().Quit();
    else
        Journal::Info("[SuperGameMaster] ◆ スキップ：セーブデータの読み込み");

    // Even without a record there have to be words to say so.
    sDataBase->Set_Language(saveData ? saveData->langId : 0);
    if (!saveData) return false;

    // The exchange sets the flag and returns its old value, so this runs once until Reset() clears
    // the flag.
    if (!std::exchange(isInitLocalNotification, true)) InitLocalNotification();
    CheckClock();
    return true;
}

void SuperGameMaster::CheckClock() {
    deviceTime = Clock::Get().Now();
    // A record that was never played starts counting now. This has to come before the next line,
    // so that the span is 0 and not the time since Never().
    if (saveData->lastDateTime == SaveDataFormat::Never()) saveData->lastDateTime = deviceTime;
    loadedLastTime = saveData->lastDateTime;
    // With the record at 12:30 and the device at 12:00 this is true: the span is then 0, and
    // SaveData() leaves 12:30 in place. Equal times are no error.
    timeError = loadedLastTime > deviceTime;
    timeErrorString = timeError ? Text(Lang::TextDB::TimeError__1, loadedLastTime.Format("y/M/d H:mm")) : "";
    Journal::Info("[SuperGameMaster] ☆ 最終プレイ時間：{} ／ 時間差：{}秒)", loadedLastTime.Format(),
                  LastTime_SpanSec());
}

bool SuperGameMaster::SaveData() {
    if (!saveData) return false;
    // The time of the load, not of the save: the record's timers all count from there.
    if (timeError)
        Journal::Info("[SuperGameMaster] 時間が巻き戻っているため、時間の保存はしませんでした。");
    else
        saveData->lastDateTime = deviceTime;
    return saveMgr->SaveData(SaveDataFormat(*saveData, false));
}

float SuperGameMaster::LastTime_SpanSec() {
    if (timeError) return 0;
    // Clamped as a double before narrowing. Thirty days are 2,592,000 seconds, few enough for a
    // float to hold each whole second exactly.
    return static_cast<float>(
        std::clamp<double>(deviceTime.SecondsSince(loadedLastTime), 0, Define::TIMESPAN_MAX));
}

void SuperGameMaster::MathTime_Clover(int addTimer) {
    std::optional<int> soonest;
    for (CloverDataFormat& clover : saveData->CloverList) {
        int& left = clover.timeSpanSec;
        // Zero or less means this clover has already come up, so newFlag is not set a second time.
        if (left <= 0) continue;
        // Computed in 64 bits, as the record may hold anything. With 40 seconds passed, 100
        // becomes 60 and 30 becomes -10.
        left = Saturate(std::int64_t{left} - addTimer);
        if (left > 0) {
            soonest = std::min(left, soonest.value_or(left));
        } else {
            // Keeps a finished timer below zero: exactly 0 becomes -1, and -10 becomes -11. It
            // cannot overflow, as the lowest value here is 1 - 2147483647.
            --left;
            clover.newFlag = true;
        }
    }

    if (Define::SHORT_DEBUGLOG) return;
    // 3725 seconds are logged as 1 hour, 2 minutes and 5 seconds.
    Journal::Info("[SuperGameMaster] クローバー時間進捗：{}{}", addTimer,
                  soonest ? fmt::format(" / 次回生成まで：{}時間 {}分 {}秒", *soonest / 3600,
                                        *soonest % 3600 / 60, *soonest % 60)
                          : " / 生成予定なし");
}

void SuperGameMaster::setNextScene(Scenes a) {
    // A reload never reaches NextScene. It marks NowScene instead, and PrevScene becomes the scene
    // where the loading is to end.
    if (a == Scenes::_Reload) {
        PrevScene = StartScene;
        NowScene = Scenes::_Reload;
        NextScene = Scenes::NONE;
    } else if (a == Scenes::_Prev) {
        // Going back to InitScene would mean loading again, so MainOut stands in for it. PrevScene
        // itself stays as it is.
        NextScene = PrevScene == Scenes::InitScene ? DefaultScene : PrevScene;
    } else {
        // Asking for Shop from MainOut gives PrevScene MainOut and NextScene Shop; a later _Prev
        // then leads to MainOut. NowScene is not changed here.
        PrevScene = NowScene;
        NextScene = a;
    }
}
