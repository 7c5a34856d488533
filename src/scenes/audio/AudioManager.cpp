/*
 * Plays one tune at a time through the mixer and one effect per frame, and keeps the radio's
 * request running. Init fills the clip tables, which later lookups by name need. AudioInit then
 * applies the saved volumes and either lets time pass for the request or resumes the default tune.
 * Changes of song go through FadeBGM, where isFade lets a single routine run and tmpClip holds
 * what it plays next. Effects wait in seClip until the late update.
 */
#include "scenes/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "platform/core/Journal.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Description.h"
#include "scenes/audio/Sound.h"
#include "scenes/tutorial/TutorialController.h"
#include "travel/LocalEventManager.h"

namespace {

// The range of Cng_db; the lower end also serves as the muted level.
constexpr float dbMin = -80, dbMax = 0;
constexpr int NoRequest = -1;
constexpr const char* MusicVolume = "BGM_Volume";
constexpr const char* EffectVolume = "SE_Volume";

// Auto play: a song that costs tickets goes on while they last, any other for good.
void RenewRequest(SaveDataFormat& save) {
    // For a song missing from the table the timer stays run out, so AdvanceRequest ends the
    // request.
    const auto song = SuperGameMaster::sDataBase->get_ReqDB_forId(save.requestId);
    if (!song) return;
    if (!song->spend) {
        // Set, not added to, so the time by which the last run was overshot is dropped.
        save.requestTimer = Define::REQUEST_TIMER_SEC;
        Journal::Info(
            "[AudioManager] リクエストを消費しない曲のため、消費なしで時間を追加します。 reqCount = {} / "
            "reqTimer = {}",
            save.requestCount, save.requestTimer);
    }
    // Pays for each run that went by. With runs of 43200 seconds, a timer at -50000 goes to -6800
    // and then to 36400, two payments. If the tickets give out first, the timer stays at or below
    // 0 and the request ends.
    while (save.requestCount > 0 && save.requestTimer <= 0) {
        save.requestCount -= Define::REQUEST_USE_TICKET;
        save.requestTimer += Define::REQUEST_TIMER_SEC;
        Journal::Info(
            "[AudioManager] 自動再生中のため、リクエストを消費して時間を追加しました。 reqCount = {} / "
            "reqTimer = {}",
            save.requestCount, save.requestTimer);
    }
}

}  // namespace

void PlaySound(const std::string& key) {
    // A key that SEDict lacks throws from at, whereas an unknown clip name is only logged by
    // PlaySE.
    SuperGameMaster::audioMgr->PlaySE(Define::SEDict.at(key));
}

void AudioManager::Describe(Description<AudioManager>& d) {
    d.Field("Mixer", &AudioManager::Mixer);
    d.Field("bgmSource", &AudioManager::bgmSource);
    d.Field("seSource", &AudioManager::seSource);
    d.Field("BGMList", &AudioManager::BGMList);
    d.Field("SEList", &AudioManager::SEList);
}

void AudioManager::Init() {
    // When two clips share a name, emplace keeps the first.
    for (const AudioClip& clip : BGMList) bgmDict.emplace(clip.name, clip);
    for (const AudioClip& clip : SEList) seDict.emplace(clip.name, clip);
}

void AudioManager::AudioInit(int addTime) {
    SetBgmVolume(SuperGameMaster::saveData->bgmVolume);
    SetSeVolume(SuperGameMaster::saveData->seVolume);
    if (SuperGameMaster::GetRequestId() != NoRequest)
        AdvanceRequest(addTime);
    else if (SuperGameMaster::tutorial->BGMOk())
        ResumeDefault();
}

void AudioManager::AdvanceRequest(int seconds) {
    SaveDataFormat& save = *SuperGameMaster::saveData;
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    save.requestTimer = SaturatingAdd(save.requestTimer, -std::int64_t{seconds});
    if (save.requestTimer <= 0 && save.requestAutoPlay) RenewRequest(save);
    // Tested again because RenewRequest may have lifted the timer above 0.
    if (save.requestTimer <= 0) {
        SetRequestMusic(NoRequest);
        Journal::Info("[AudioManager] BGM のリクエストが終了しました");
    } else if (!isPlayingBGM()) {
        PlayReqestMusic(save.requestId);
    }
}

void AudioManager::ResumeDefault() {
    // From silence the tune starts at once; a different tune that is still playing is faded out
    // first.
    if (!isPlayingBGM())
        PlayBGM(SuperGameMaster::tutorial->BGM_EvtOK() ? Get_DefaultBGMName()
                                                       : Define::BGMDict.at("BGM_Default"));
    else if (bgmSource->clip.name != Get_DefaultBGMName())
        FadeToDefault();
}

void AudioManager::PlayBGM(const std::string& bgmName) {
    // Stopping comes before the lookup, so an unknown name leaves silence.
    StopBGM();
    if (const auto clip = bgmDict.find(bgmName); clip != bgmDict.end())
        Play(clip->second);
    else
        Journal::Warning("[AudioManager] BGMが見つかりませんでした：{}", bgmName);
}

void AudioManager::StopBGM() {
    bgmSource->Stop();
    bgmSource->clip = {};
}

void AudioManager::Play(const AudioClip& clip) {
    bgmSource->clip = clip;
    bgmSource->Play();
}

Routine AudioManager::FadeBGM(AudioClip clip) {
    tmpClip = std::move(clip);
    // A call during a fade has already put its clip in tmpClip and ends here; the running routine
    // picks that clip up when it gets to Play.
    if (std::exchange(isFade, true)) co_return;
    if (isPlayingBGM()) {
        // The volume falls evenly with t, in seconds: from 60, half a second in, it is 30, about
        // -10.5 dB. From silence the whole block is skipped and the clip starts without a wait.
        for (float t = 0; t < Define::BGM_FADE_TIME; t += Time::Delta()) {
            Mixer->SetDecibels(MusicVolume,
                               Cng_db(static_cast<int>((1 - t) * static_cast<float>(bgmVolume))));
            co_await NextFrame();
        }
        MuteBGM(true);
        co_await Seconds(Define::BGM_WAIT_TIME);
        // Nothing is awaited between here and Play, so no frame passes with the old tune audible
        // again.
        MuteBGM(false);
    }
    Play(std::exchange(tmpClip, {}));
    isFade = false;
}

void AudioManager::FadeToDefault() {
    // The default clip must be in BGMList, as at throws for a missing name.
    StartRoutine(FadeBGM(bgmDict.at(Get_DefaultBGMName())));
}

std::string AudioManager::Get_DefaultBGMName() {
    // Until ClockOk holds, the season is not consulted and the ordinary tune is chosen.
    switch (SuperGameMaster::tutorial->ClockOk() ? SuperGameMaster::remortMgr->evt : Remote::Evt::NONE) {
        case Remote::Evt::SNOW: return Define::BGMDict.at("BGM_Snow");
        case Remote::Evt::SUMMER: return Define::BGMDict.at("BGM_Summer");
        default: return Define::BGMDict.at("BGM_Default");
    }
}

void AudioManager::PlaySE(const std::string& seName) {
    if (const auto clip = seDict.find(seName); clip != seDict.end())
        seClip = clip->second;
    else
        Journal::Warning("[AudioManager] SEが見つかりませんでした：{}", seName);
}

void AudioManager::OnLateUpdate() {
    if (seClip) seSource->PlayOnce(std::exchange(seClip, {}));
}

void AudioManager::Get_MainCamera_SeAudioSouce() {
    if (const Camera* camera = Camera::Main()) seSource = camera->Object().Find<EffectSource>();
}

void AudioManager::SetBgmVolume(int vol) {
    // The limited value is what gets saved; Cng_db limits its own input, so 150 is kept as 100 and
    // sounds at 0 dB.
    bgmVolume = std::clamp(vol, 0, 100);
    Mixer->SetDecibels(MusicVolume, Cng_db(vol));
}

void AudioManager::SetSeVolume(int vol) {
    seVolume = std::clamp(vol, 0, 100);
    Mixer->SetDecibels(EffectVolume, Cng_db(vol));
}

void AudioManager::MuteBGM(bool mute) {
    // bgmVolume is left alone, so unmuting finds the level to return to.
    Mixer->SetDecibels(MusicVolume, mute ? dbMin : Cng_db(bgmVolume));
}

void AudioManager::SaveVolume() const {
    SuperGameMaster::saveData->bgmVolume = bgmVolume;
    SuperGameMaster::saveData->seVolume = seVolume;
    Journal::Info("[AudioManager] bgm = {} / se = {}", bgmVolume, seVolume);
}

float AudioManager::Cng_db(int volume) {
    // 100 gives 0 dB, 50 about -6 and 0 gives -80: the floor of 0.0001 keeps the logarithm finite.
    return std::clamp(20 * std::log10(std::clamp(static_cast<float>(volume) / 100, 0.0001f, 1.0f)), dbMin,
                      dbMax);
}

void AudioManager::SetRequestMusic(int reqId) {
    SaveDataFormat& save = *SuperGameMaster::saveData;
    save.requestId = reqId;
    if (reqId == NoRequest) {
        save.requestTimer = 0;
        FadeToDefault();
        return;
    }
    // The next loading takes off all the time since the last one, so what has passed of that is added here.
    save.requestTimer = static_cast<int>(SuperGameMaster::GameTimer) + Define::REQUEST_TIMER_SEC;
    PlayReqestMusic(reqId);
    Journal::Info("[AudioManager] BGM がリクエストされました：{}", reqId);
}

void AudioManager::PlayReqestMusic(int reqId) {
    const ScriptableDataBase& tables = *SuperGameMaster::sDataBase;
    if (tables.search_ReqDBIndex_forId(reqId) == -1) {
        // An unknown id clears the request in the record and plays song 0 instead, which the table
        // must have, since value throws on an empty result.
        Journal::Warning("[AudioManager] BGMのIDが見つかりませんでした：{}", reqId);
        SuperGameMaster::saveData->requestId = NoRequest;
        reqId = 0;
    }
    StartRoutine(FadeBGM(AudioClip::Find(tables.get_ReqDB_forId(reqId).value().audio)));
    Journal::Info("[AudioManager] BGM が変更中です：{} / timer = {}", reqId,
                  SuperGameMaster::GetRequestTimer());
}
