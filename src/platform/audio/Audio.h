// The components that make sound: a source of music, a source of effects, and the mixer that they play into.
//
//     AudioMixer: {}
//     MusicSource: {mixer: ., group: BGM_Volume}
//     EffectSource: {mixer: ., group: SE_Volume}
#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

// A group of a mixer goes by the name of the parameter that sets its volume.
using MixerGroup = std::string;

class AudioMixer : public Component {
public:
    static constexpr float Silence = -80;

    // 0 until it is set.
    float Decibels(const MixerGroup& group) const;
    void SetDecibels(const MixerGroup& group, float decibels);

    Event<> onChange;

private:
    std::map<MixerGroup, float> levels;
};

// What the two kinds of source share: their way into a mixer. Without one they play at full volume.
class AudioSource : public Component {
public:
    static void Describe(Description<AudioSource>& d);

    Ref<AudioMixer> mixer;
    MixerGroup group;

protected:
    // Takes the volume from the mixer, now and whenever it changes.
    void FollowMixer();

private:
    virtual void SetGain(float gain) = 0;
    void ApplyVolume();

    Ref<AudioMixer> followed;
};

// Plays its clip in a loop. It counts as playing also where there is no sound device.
class MusicSource : public AudioSource {
public:
    static void Describe(Description<MusicSource>& d);

    // From the beginning.
    void Play();
    void Stop();
    bool Playing() const { return playing; }

    AudioClip clip;

private:
    void OnDisable() override { Stop(); }
    void SetGain(float gain) override;

    bool playing = false;
};

class EffectSource : public AudioSource {
public:
    // Over whatever still sounds.
    void PlayOnce(const AudioClip& clip);
    void Stop();

private:
    void SetGain(float gain) override;
};
