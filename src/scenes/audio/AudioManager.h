// The game's music and effects: volumes, the fade from song to song, the season's tune, and the radio's
// requests, which run for twelve hours of real time whether or not the game is open.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

class AudioManager : public Component {
public:
    static void Describe(Description<AudioManager>& d);

    void Init();
    // At every loading: applies the saved volumes, and lets `addTime` seconds pass for the request.
    void AudioInit(int addTime);

    // By clip name, at once.
    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    bool isPlayingBGM() const { return bgmSource->Playing(); }
    // Fades out, rests, and plays the clip. During a fade it only replaces what comes next.
    Routine FadeBGM(AudioClip clip);
    static std::string Get_DefaultBGMName();

    // By clip name. Of a frame's requests only the last sounds.
    void PlaySE(const std::string& seName);
    void StopSE() { seSource->Stop(); }
    void Get_MainCamera_SeAudioSouce();

    // Volumes run from 0 to 100.
    int GetBgmVolume() const { return bgmVolume; }
    int GetSeVolume() const { return seVolume; }
    void SetBgmVolume(int vol);
    void SetSeVolume(int vol);
    void MuteBGM(bool mute);
    // Into the record; the caller saves it.
    void SaveVolume() const;
    static float Cng_db(int volume);

    // -1 ends the request.
    void SetRequestMusic(int reqId);
    void PlayReqestMusic(int reqId);

private:
    void OnLateUpdate() override;

    void Play(const AudioClip& clip);
    void FadeToDefault();
    void ResumeDefault();
    void AdvanceRequest(int seconds);

    Ref<AudioMixer> Mixer;
    Ref<MusicSource> bgmSource;
    Ref<EffectSource> seSource;
    std::vector<AudioClip> BGMList, SEList;
    std::map<std::string, AudioClip> bgmDict, seDict;
    int bgmVolume = 0, seVolume = 0;

    bool isFade = false;
    AudioClip tmpClip;
    AudioClip seClip;
};
