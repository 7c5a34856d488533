/*
 * Resumes routines and repeated steps once their frame and time have come. BeginFrame has to run
 * first in a frame, since waits are measured against its counters. Both lists only grow during a
 * pass, and ended entries stay until Sweep, so iterators and the pointer to the running thread
 * hold while work starts more work.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/World.h"

float Time::Delta() {
    return World::Get().Schedule().delta;
}

double Time::Elapsed() {
    return World::Get().Schedule().elapsed;
}

std::int64_t Time::Frame() {
    return World::Get().Schedule().frame;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    World::Get().Schedule().Suspend(waiting, *this);
}

Job Job::EveryFrame(const Tracked* owner, Phase phase, std::function<bool()> step) {
    return World::Get().Schedule().Repeat(owner, phase, std::move(step));
}

void Scheduler::BeginFrame(float seconds) {
    delta = seconds;
    elapsed += seconds;
    ++frame;
}

void Scheduler::Start(Job job, Routine routine) {
    // Read before the move empties the routine's handle.
    const auto handle = routine.handle;
    Resume(threads.emplace_back(Thread{std::move(job), std::move(routine), handle}));
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, const Wait& wait) {
    running->innermost = waiting;
    running->phase = wait.phase;
    // An Update wait skips to a later frame, while an EndOfFrame wait can still be met in this
    // one.
    running->wakeFrame = wait.phase == Wait::Phase::Update ? frame + 1 : frame;
    running->wakeTime = elapsed + wait.seconds;
}

void Scheduler::ResumeRoutines(Wait::Phase phase) {
    // Routines that start during this pass have already run once in it.
    auto thread = threads.begin();
    for (auto left = threads.size(); left > 0; --left, ++thread)
        if (thread->job.Running() && thread->phase == phase && frame >= thread->wakeFrame &&
            elapsed >= thread->wakeTime)
            Resume(*thread);
}

void Scheduler::Resume(Thread& thread) {
    // A routine may start another while it runs; restoring the outer one lets its next Suspend
    // reach the right thread.
    Thread* const outer = std::exchange(running, &thread);
    thread.innermost.resume();
    running = outer;
    if (!thread.outermost.handle.done()) return;
    // Stopped before await_resume rethrows a stored failure, so that a failed routine is swept
    // too.
    thread.job.Stop();
    thread.outermost.await_resume();
}

Job Scheduler::Repeat(const Tracked* owner, Job::Phase phase, std::function<bool()> step) {
    const auto firstFrame = phase == Job::Phase::Update ? frame + 1 : frame;
    Step& added = steps.emplace_back(Step{Job::Begin(), {}, phase, firstFrame, std::move(step)});
    // An empty optional means no owner, which differs from an owner that was destroyed: only the
    // latter stops the step.
    if (owner) added.owner = owner;
    return added.job;
}

void Scheduler::RunSteps(Job::Phase phase) {
    auto step = steps.begin();
    for (auto left = steps.size(); left > 0; --left, ++step) {
        if (step->owner && !*step->owner) step->job.Stop();
        if (step->job.Running() && step->phase == phase && frame >= step->firstFrame && !step->run())
            step->job.Stop();
    }
}

void Scheduler::Sweep() {
    threads.remove_if([](const Thread& thread) { return !thread.job.Running(); });
    steps.remove_if([](const Step& step) { return !step.job.Running(); });
}
