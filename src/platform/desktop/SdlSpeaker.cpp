/*
 * Plays one streamed tune and short effects through SDL_mixer, opening the device on demand and
 * closing it when nothing is heard. The tune and its position outlive the stream, so StreamTune
 * can take the music up again after Close. Sounds start only after Open agrees, which it does not
 * while suspended or once a device was found missing.
 */
#include "platform/desktop/SdlSpeaker.h"

#include <SDL.h>
#include <fcntl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "platform/storage/Descriptor.h"

namespace {

constexpr int SampleRate = 44100, Stereo = 2, BufferFrames = 2048;
constexpr int EffectsAtOnce = 16;
constexpr int AnyChannel = -1, AllChannels = -1, Forever = -1;
constexpr double SecondsOpenInSilence = 10;

// On a machine without sound, ALSA fills the terminal with its complaints.
bool OpenDeviceQuietly() {
    // The real stderr is kept in a duplicate while the device opens, and is put back afterwards.
    const Descriptor errors(dup(STDERR_FILENO)), nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (errors) dup2(nowhere.Number(), STDERR_FILENO);
    const bool opened = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferFrames) == 0;
    dup2(errors.Number(), STDERR_FILENO);
    return opened;
}

int Volume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

void SdlSpeaker::PlayMusic(const AudioClip& clip) {
    StopMusic();
    tune = clip;
    StreamTune();
}

void SdlSpeaker::StopMusic() {
    stream.reset();
    tune = {};
    tunePosition = 0;
}

void SdlSpeaker::PlayEffect(const AudioClip& clip) {
    if (effectGain == 0 || !Open()) return;
    auto& effect = effects[clip.file];
    if (!effect) effect.reset(Mix_LoadWAV(clip.file.c_str()));
    if (effect)
        Mix_PlayChannel(AnyChannel, effect.get(), 0);
    else
        Journal::Warning("{}: {}", clip.file, Mix_GetError());
}

void SdlSpeaker::StopEffects() {
    if (device == Device::Open) Mix_HaltChannel(AllChannels);
}

void SdlSpeaker::SetMusicGain(float gain) {
    musicGain = gain;
    ApplyVolumes();
    // Music that was wanted at gain 0, or whose device has since been closed, starts here once the
    // gain is above 0.
    if (!stream) StreamTune();
}

void SdlSpeaker::SetEffectGain(float gain) {
    effectGain = gain;
    ApplyVolumes();
}

void SdlSpeaker::RestIfSilent() {
    if (device != Device::Open) return;
    const double now = Clock::Get().Uptime();
    // A tune at gain 0 does not count as sound, so a muted game lets go of the device too.
    if ((stream && musicGain > 0) || Mix_Playing(AllChannels) > 0) lastSound = now;
    if (now - lastSound > SecondsOpenInSilence) Close();
}

void SdlSpeaker::Suspend() {
    suspended = true;
    Close();
}

void SdlSpeaker::Resume() {
    suspended = false;
    // Headphones may have been plugged in meanwhile.
    if (device == Device::Missing) device = Device::Closed;
    StreamTune();
}

bool SdlSpeaker::Open() {
    if (suspended || device != Device::Closed) return device == Device::Open;
    if (!OpenDeviceQuietly()) {
        Journal::Warning("No sound: {}", Mix_GetError());
        // Remembered, so that not every effect tries the device again; Resume clears it.
        device = Device::Missing;
        return false;
    }
    device = Device::Open;
    lastSound = Clock::Get().Uptime();
    Mix_AllocateChannels(EffectsAtOnce);
    ApplyVolumes();
    return true;
}

void SdlSpeaker::Close() {
    if (device != Device::Open) return;
    // The position has to be read before the stream is freed. SDL_mixer answers -1 where it cannot
    // tell, which becomes the start.
    if (stream) tunePosition = std::max(Mix_GetMusicPosition(stream.get()), 0.0);
    stream.reset();
    // Chunks must be freed before the mixer closes.
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = Device::Closed;
}

void SdlSpeaker::ApplyVolumes() {
    if (device != Device::Open) return;
    Mix_VolumeMusic(Volume(musicGain));
    Mix_Volume(AllChannels, Volume(effectGain));
}

void SdlSpeaker::StreamTune() {
    if (!tune || musicGain == 0 || !Open()) return;
    stream.reset(Mix_LoadMUS(tune.file.c_str()));
    if (stream && Mix_FadeInMusicPos(stream.get(), Forever, 0, tunePosition) == 0) return;
    Journal::Warning("{}: {}", tune.file, Mix_GetError());
    // Forgets a tune that will not play, so that later gain changes do not try it again.
    StopMusic();
}
