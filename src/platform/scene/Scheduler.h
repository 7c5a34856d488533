// Keeps the frame's time, and resumes the routines and per-frame jobs that wait on it.
#pragma once

#include <list>
#include <optional>

#include "platform/scene/Job.h"
#include "platform/scene/Routine.h"

class Scheduler {
public:
    void BeginFrame(float seconds);

    void Start(Job job, Routine routine);
    // Parks the routine that is running.
    void Suspend(std::coroutine_handle<> waiting, const Wait& wait);
    void ResumeRoutines(Wait::Phase phase);

    Job Repeat(const Tracked* owner, Job::Phase phase, std::function<bool()> step);
    void RunSteps(Job::Phase phase);

    // Frees what has ended. Only between frames, when none of it can be running.
    void Sweep();

    float delta = 0;
    double elapsed = 0;
    std::int64_t frame = 0;

private:
    struct Thread {
        Job job;
        Routine outermost;
        std::coroutine_handle<> innermost;
        Wait::Phase phase = Wait::Phase::Update;
        std::int64_t wakeFrame = 0;
        double wakeTime = 0;
    };

    struct Step {
        Job job;
        std::optional<Ref<const Tracked>> owner;
        Job::Phase phase;
        std::int64_t firstFrame;
        std::function<bool()> run;
    };

    void Resume(Thread& thread);

    std::list<Thread> threads;
    std::list<Step> steps;
    Thread* running = nullptr;
};
