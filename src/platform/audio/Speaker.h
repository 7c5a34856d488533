// The sound device: one looping tune, and effects that overlap. Games use it through Audio.h.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Facility.h"

class Speaker : public Facility<Speaker> {
public:
    // From its beginning, in place of the tune that plays.
    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayEffect(const AudioClip& clip) = 0;
    virtual void StopEffects() = 0;

    // From 0 for silence to 1.
    virtual void SetMusicGain(float gain) = 0;
    virtual void SetEffectGain(float gain) = 0;
};
