/*
 * Checks what happens over time: routines, tweens, streams, animators and a rolling ball. Tests
 * step a known number of frames, 60 to the second, and compare the frame numbers, counts or
 * positions reached.
 */
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Stream.h"

using testing::ElementsAre;

namespace {

using Frames = std::vector<std::int64_t>;

Routine Inner(Frames& frames) {
    frames.push_back(Time::Frame());
    // Falls between 29 and 30 frames, so the wait takes 30 and rounding can't shift it.
    co_await Seconds(0.49);
}

Routine Outer(Frames& frames) {
    co_await NextFrame();
    co_await Inner(frames);
    frames.push_back(Time::Frame());
    co_await EndOfFrame();
    frames.push_back(Time::Frame());
}

Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine AwaitThrowing() {
    co_await Throwing();
}

}  // namespace

TEST_F(SceneTest, RoutinesResumeInTheFramesTheyAskFor) {
    Frames frames;
    const Job job = NewProbe("A").StartRoutine(Outer(frames));
    Step(40);
    // Outer runs up to its first wait at once and goes on in frame 1. Inner's wait ends in frame
    // 31, and EndOfFrame resumes within that same frame.
    EXPECT_THAT(frames, ElementsAre(1, 31, 31));
    EXPECT_FALSE(job.Running());
}

TEST_F(SceneTest, ARoutineStopsWithItsObjectAndPassesFailuresOn) {
    Frames frames;
    Probe& probe = NewProbe("A");
    probe.StartRoutine(Outer(frames));
    Step();
    probe.SetActive(false);
    // An inactive object accepts no routine: the job handed back is already over.
    EXPECT_FALSE(probe.StartRoutine(Outer(frames)).Running());
    probe.SetActive(true);
    Step(40);
    // Switching the object on again doesn't revive the old routine, or 31 would follow.
    EXPECT_THAT(frames, ElementsAre(1));

    probe.StartRoutine(AwaitThrowing());
    // The exception passes through both routines and comes out of the step that resumed the inner
    // one.
    EXPECT_THROW(Step(), std::runtime_error);
}

TEST_F(SceneTest, TweensAndStreamsEndWithTheirOwner) {
    auto &lasting = SceneObject::Create("Lasting"), &brief = SceneObject::Create("Brief");
    float finished = 0, cut = 0;
    int done = 0, ticks = 0;
    Tween(
        lasting, 0.5f, [&](float t) { finished = t; }, [&] { ++done; });
    Tween(
        brief, 0.5f, [&](float t) { cut = t; }, [&] { ++done; }, Ease::Linear);
    Streams::EveryFrame(brief).Subscribe([&](Tick) { ++ticks; });
    Step(14);
    brief.Destroy();
    Step(30);
    EXPECT_EQ(finished, 1);
    // Destroy lets the coming frame finish, so the tween gets 14 + 1 frames: 0.25 of its 0.5
    // seconds. Its completion call never comes, which leaves done at 1.
    EXPECT_NEAR(cut, 0.5f, 1e-4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ticks, 15);
}

TEST_F(SceneTest, AnAnimatorHoldsATriggerUntilItsMoveHasEnded) {
    auto& object = world.Build(R"(
Animator:
  states:
    Closed: {on: {Open: Opening}}
    Opening: {seconds: 0.5, ease: Linear, next: Opened, tracks: [{x: 10}]}
    Opened: {on: {Close: Closed}}
)");
    auto& animator = object.Get<Animator>();
    animator.SetTrigger("Close");
    animator.SetTrigger("Open");
    Step(15);
    // 15 frames are half of Opening, and the linear track is then halfway to 10.
    EXPECT_NEAR(object.LocalPosition().x, 5, 1e-3);
    Step(20);
    // The Close set before Open has left no trace, or the state would be Closed again.
    EXPECT_TRUE(animator.InState("Opened"));

    object.SetActive(false);
    object.SetActive(true);
    animator.SetTrigger("Open");
    animator.SetTrigger("Close");
    // Outlasts the 30 frames of Opening, so a Close held back during the move has had its turn.
    Step(35);
    EXPECT_TRUE(animator.InState("Closed"));
}

TEST_F(SceneTest, ABallComesToRestInAHollow) {
    auto& table = world.Build(R"(
scale: 0.01
children:
  - {name: Bowl, PolygonCollider: {points: [[-300, 100], [0, 0], [300, 100], [300, -50], [-300, -50]]}}
  - {name: Ball, at: [200, 300], RigidBody: {radius: 20, damping: 1}}
)");
    const auto& bowl = table.Child(0).Get<Collider>();
    EXPECT_TRUE(bowl.Contains({2.5f, 0.5f}));
    // The table is scaled by 0.01, so this is (0, 50) in the layout, within the hollow. A collider
    // that filled in the outline's dent would contain it.
    EXPECT_FALSE(bowl.Contains({0, 0.5f}));

    RunSeconds(15);
    EXPECT_NEAR(table.Child(1).LocalPosition().x, 0, 2);
    // Resting on two slopes of 1 in 3, the centre is 20 * sqrt(1 + 1/9), about 21, above the
    // lowest point.
    EXPECT_NEAR(table.Child(1).LocalPosition().y, 21, 2);
}
