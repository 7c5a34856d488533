/*
 * Plays music and an effect through one mixer and checks on a recording speaker that each group's
 * volume reaches only its own source.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "support/TestWorld.h"

namespace {

TEST(Audio, EachSourceFollowsItsOwnGroupOfTheMixer) {
    TestWorld test;
    SceneObject& object = test.world.Build(R"(
- name: Sound
  AudioMixer: {}
  MusicSource: {mixer: ., group: Music}
  EffectSource: {mixer: ., group: Effects}
)");
    auto& mixer = object.Get<AudioMixer>();
    auto& music = object.Get<MusicSource>();
    const RecordingSpeaker& speaker = test.host.speaker;

    // This level is set before its sound plays and the music's after. Minus 20 decibels is a gain
    // of 10^(-20/20) = 0.1.
    mixer.SetDecibels("Effects", -20);
    music.clip = {"waltz", "waltz.ogg"};
    music.Play();
    object.Get<EffectSource>().PlayOnce({"plop", "plop.ogg"});
    mixer.SetDecibels("Music", AudioMixer::Silence);
    EXPECT_FLOAT_EQ(speaker.effectGain, 0.1f);
    EXPECT_EQ(speaker.musicGain, 0);
    EXPECT_EQ(speaker.music, "waltz");

    object.Destroy();
    // The music stops once the step has carried out the destruction.
    test.Step();
    EXPECT_EQ(speaker.music, "");
}

}  // namespace
