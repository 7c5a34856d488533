// Sound through SDL_mixer. Music is streamed from its file, and the sound device is open only while there is
// something to hear. Without a device the game is silent.
#pragma once

#include <SDL_mixer.h>

#include <map>

#include "platform/audio/Speaker.h"
#include "platform/desktop/SdlPointer.h"

class SdlSpeaker : public Speaker {
public:
    ~SdlSpeaker() override { Close(); }

    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void PlayEffect(const AudioClip& clip) override;
    void StopEffects() override;
    void SetMusicGain(float gain) override;
    void SetEffectGain(float gain) override;

    // Closes the device after some seconds of silence. Call it every frame.
    void RestIfSilent();
    // Silence while the game is paused; the tune then goes on from where it was.
    void Suspend();
    void Resume();

private:
    enum class Device { Closed, Open, Missing };

    bool Open();
    void Close();
    void ApplyVolumes();
    void StreamTune();

    Device device = Device::Closed;
    bool suspended = false;
    double lastSound = 0;
    float musicGain = 1, effectGain = 1;
    AudioClip tune;
    double tunePosition = 0;
    SdlPointer<Mix_Music, Mix_FreeMusic> stream;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects;
};
