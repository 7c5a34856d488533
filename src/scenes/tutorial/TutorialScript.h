// What the tutorial's steps do in one scene, and the few moves that all of them are made of.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Tutorial.h"
#include "platform/scene/Event.h"
#include "platform/scene/Time.h"

class Button;
class GameMaster;
class UIMaster;

class TutorialScript {
public:
    static std::unique_ptr<TutorialScript> ForGarden(GameMaster& master);
    static std::unique_ptr<TutorialScript> ForHouse(GameMaster& master);
    static std::unique_ptr<TutorialScript> ForShop(GameMaster& master);

    explicit TutorialScript(GameMaster& master);
    virtual ~TutorialScript() = default;

    // Takes every control away, and then lets the step give back those that it needs.
    void Begin(Tutorial::Step step);
    void RunFrame(Tutorial::Step step);

protected:
    // Seconds of frame time, and the marks that the last frame passed.
    class Timer {
    public:
        void Tick() { before = std::exchange(seconds, seconds + Time::Delta()); }
        float Seconds() const { return seconds; }
        // A mark of 0 is passed in the first frame.
        bool Passes(float mark) const { return before <= mark && mark < seconds; }
        bool PassesMultipleOf(float period) const { return Passes(std::ceil(before / period) * period); }

    private:
        float before = 0, seconds = 0;
    };

    // A step that belongs to another scene does nothing in either.
    virtual void SetUp(Tutorial::Step step) = 0;
    virtual void Update(Tutorial::Step step) = 0;

    // Shows the pages in the help bubble, one for each tap. An empty page is a pause that a tap cuts short.
    void Say(const std::vector<std::string>& pages, Action then = {});
    void EndPause();
    bool HelpIsOpen() const;
    bool DialogIsOpen() const;
    // Points at a scene button, whose click is to begin the next step.
    void LeadOnBy(Button& button, SceneObject& cursor);

    static void NextStep(bool save);

    // Since the step was set up.
    Timer seTime;

private:
    UIMaster& screens;
};
