/*
 * Turns mixer levels into gains for the one Speaker, and starts and stops its sounds. A source
 * follows its mixer from the first time it plays a clip; later SetDecibels calls reach it through
 * onChange and ApplyVolume.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/Speaker.h"
#include "platform/scene/Description.h"

float AudioMixer::Decibels(const MixerGroup& group) const {
    const auto level = levels.find(group);
    return level == levels.end() ? 0 : level->second;
}

void AudioMixer::SetDecibels(const MixerGroup& group, float decibels) {
    levels[group] = decibels;
    onChange();
}

void AudioSource::Describe(Description<AudioSource>& d) {
    d.Field("mixer", &AudioSource::mixer);
    d.Field("group", &AudioSource::group);
}

void AudioSource::FollowMixer() {
    // Playing again with the same mixer adds no second handler.
    if (mixer && followed.Get() != mixer.Get()) mixer->onChange.Add(*this, [this] { ApplyVolume(); });
    followed = mixer;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // The cap at 0 keeps the gain at most 1; -20 gives 0.1, and -80 or less gives exactly 0.
    const float decibels = mixer ? std::min(mixer->Decibels(group), 0.0f) : 0;
    SetGain(decibels <= AudioMixer::Silence ? 0 : std::pow(10.0f, decibels / 20));
}

void MusicSource::Describe(Description<MusicSource>& d) {
    d.Base<AudioSource>();
    d.Field("clip", &MusicSource::clip);
}

void MusicSource::Play() {
    Stop();
    if (!clip) return;
    FollowMixer();
    Speaker::Get().PlayMusic(clip);
    playing = true;
}

void MusicSource::Stop() {
    // An idle source must not stop the tune that another one plays.
    if (std::exchange(playing, false)) Speaker::Get().StopMusic();
}

void MusicSource::SetGain(float gain) {
    Speaker::Get().SetMusicGain(gain);
}

void EffectSource::PlayOnce(const AudioClip& clip) {
    if (!clip) return;
    FollowMixer();
    Speaker::Get().PlayEffect(clip);
}

void EffectSource::Stop() {
    Speaker::Get().StopEffects();
}

void EffectSource::SetGain(float gain) {
    Speaker::Get().SetEffectGain(gain);
}
