#include "play/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "play/Controls.h"
#include "scenes/tutorial/TutorialController.h"

namespace {

constexpr int LongestRoam = 500;
constexpr int LongestWayOut = 1500;
constexpr double HoldSeconds = 1.2;
constexpr double ScenePatience = 60;

// The title words the question differently from the garden and the house.
bool AskedWhetherToQuit() {
    if (!SuperGameMaster::saveData) return false;
    const std::string atTitle = Text(Lang::TextDB::Exit);
    return std::ranges::any_of(World::Get().Live<Label>(), [&](const Label* label) {
        return label->text == atTitle || label->text == "アプリケーションを終了しますか？";
    });
}

std::optional<Vec2> Reach(const std::string& name) {
    for (const SceneObject* control : Controls::Named(name))
        if (const auto pixel = Pointer::Reach(*control)) return pixel;
    return std::nullopt;
}

Tutorial::Step TutorialStep() {
    return SuperGameMaster::tutorial ? SuperGameMaster::tutorial->tutorialStep : Tutorial::Step::NONE;
}

bool DoorIsOpen() {
    const auto doors = Controls::Named("MovePanel.Push_GoInHome");
    return World::Get().SceneName() == "MainOut" && !doors.empty() &&
           Pointer::ClickTargetAt(Interface::ScreenRect(*doors.front()).Centre()) == doors.front();
}

}  // namespace

void Monkey::Play(int atLeast) {
    // Long frames are the harder case, and get through fades with less work.
    constexpr std::array FrameRates{10, 10, 10, 10, 10, 10, 15, 15, 30, 60};

    const int usualRate = player.framesPerSecond;
    for (const int end = actions + atLeast; actions < end;) {
        player.framesPerSecond = AnyOf(FrameRates);
        leaving = false;
        for (int left = std::min(1 + Below(LongestRoam), end - actions); left > 0; --left) Roam();
        FindWayOut();
    }
    player.framesPerSecond = usualRate;
}

std::string Monkey::Tally() const {
    std::string lines = fmt::format("{:6} actions\n{:6} ways out\n", actions, waysOut);
    for (const auto& [control, count] : pressed) lines += fmt::format("{:6} {}\n", count, control);
    return lines;
}

void Monkey::Roam() {
    const int roll = Below(100);
    if (AskedWhetherToQuit() || roll < 4) {
        player.Press(Key::Back);
    } else if (roll < 5) {
        Interrupt();
    } else if (roll < 9) {
        UseKeyboard();
    } else if (roll < 11) {
        const Vec2 pixel = AnyPixel();
        player.Wheel(pixel, static_cast<float>(Below(7) - 3));
    } else if (roll < 19) {
        Swipe();
    } else if (roll < 23) {
        DragControl();
    } else if (roll < 29) {
        player.Tap(AnyPixel());
    } else {
        TapControl();
    }
    Rest();
}

// An absence, sometimes with a finger still down, or the end of the program.
void Monkey::Interrupt() {
    constexpr std::array Absences{5, 400, 3600, 5 * 3600, 5 * 3600, 14 * 3600, 14 * 3600, 3 * 86400, -600};

    const int seconds = AnyOf(Absences);
    if (OneIn(12)) {
        OneIn(2) ? player.Quit() : player.Kill();
        player.host.clock.Move(seconds);
        player.Start();
    } else if (OneIn(5)) {
        player.Touch(ChooseControl().value_or(Vec2()));
        player.Away(seconds);
        player.Release();
    } else {
        player.Away(seconds);
    }
}

// There is no absence on the way, since a reload would get out of anything. Every other time the pointer has
// to do without the back key.
void Monkey::FindWayOut() {
    constexpr int Span = 50;

    const bool backKey = waysOut++ % 2 == 0;
    player.WaitFor([] { return !SuperGameMaster::nowLoading; }, ScenePatience);
    const Tutorial::Step start = TutorialStep();
    const auto out = [&] {
        return start == Tutorial::Step::Complete ? GardenIsFree() : TutorialStep() > start;
    };

    leaving = true;
    for (int moves = 0; !out(); ++moves) {
        if (moves == LongestWayOut)
            throw PlayFailure(fmt::format("no way out {} the back key, at action {} and tutorial step {}",
                                          backKey ? "with" : "without", actions, TutorialStep()));
        if (moves % Span == 0) whileLeaving.Forget();
        TryWayOut(backKey);
        Rest();
    }
}

void Monkey::TryWayOut(bool backKey) {
    const bool learning = TutorialStep() != Tutorial::Step::Complete;
    if (AskedWhetherToQuit()) {
        if (const auto no = Reach("ConfilmPanel.NoButton")) player.Tap(*no);
    } else if (backKey && OneIn(3)) {
        player.Press(Key::Back);
    } else if (learning && World::Get().SceneName() == "MainOut" && OneIn(2)) {
        OneIn(4) ? UseKeyboard() : Swipe();
    } else {
        // The shelf takes no tap until it has come to rest, which is a matter of frames.
        if (learning) player.Wait(40.0 / player.framesPerSecond);
        TapControl();
    }
}

// A garden with no screen in front of it must also follow a drag and answer the back key.
bool Monkey::GardenIsFree() {
    const auto open = [this] { return player.SceneSettled() && DoorIsOpen(); };
    const Vec2 screen(player.host.screen.Dimensions());
    const auto follows = [&](float direction) {
        const Vec2 before = Camera::ScreenToWorld({});
        player.Stroke(screen * Vec2(0.5f, 0.75f), screen * Vec2(0.5f + 0.3f * direction, 0.75f));
        return Camera::ScreenToWorld({}) != before;
    };
    // A message may come up at any moment, so a garden is only at fault if it is still open afterwards.
    const auto require = [&](bool holds, const char* what) {
        if (!holds && !player.WaitFor([&] { return !open(); }, 2))
            throw PlayFailure(fmt::format("the garden ignores {}, at action {}", what, actions));
        return holds;
    };

    if (World::Get().SceneName() != "MainOut" || !open()) return false;
    player.Step();
    if (!require(follows(-1) || follows(1), "a drag") || !open()) return false;
    player.Press(Key::Back);
    if (!require(AskedWhetherToQuit(), "the back key")) return false;
    player.Press(Key::Back);
    return true;
}

std::optional<Vec2> Monkey::ChooseControl() {
    std::vector<std::pair<std::string, const SceneObject*>> choices;
    for (const SceneObject* control : Controls::Unveiled()) {
        std::string title = World::Get().SceneName() + " " + Controls::Title(*control);
        // A later page is never the way out, and the tutorial's lunch is on the first.
        if (!leaving || title.find("PushNext") == title.npos) choices.emplace_back(std::move(title), control);
    }
    if (choices.empty()) return std::nullopt;

    Curiosity& curiosity = leaving ? whileLeaving : whileRoaming;
    const auto staleness = [&](const auto& choice) { return curiosity.Staleness(choice.first); };
    curiosity.Offered(std::ranges::min(choices, {}, staleness).first);
    std::ranges::shuffle(choices, random);
    if (!OneIn(4)) std::ranges::stable_sort(choices, {}, staleness);

    for (const auto& [title, control] : choices) {
        const Rect area = Interface::VisibleRect(*control);
        const Vec2 pixel = area.min + area.size * Vec2{1 + Below(19), 1 + Below(19)} / 20.0f;
        if (Pointer::ClickTargetAt(pixel) == control) {
            curiosity.Pressed(title);
            ++pressed[title];
            return pixel;
        }
        curiosity.Missed(title);
    }
    return std::nullopt;
}

std::optional<Vec2> Monkey::AwaitControl() {
    constexpr int Looks = 4;

    for (int look = 0; look < Looks; ++look) {
        if (const auto pixel = ChooseControl()) return pixel;
        player.Wait(0.2);
    }
    return std::nullopt;
}

void Monkey::TapControl() {
    const auto pixel = AwaitControl();
    if (!pixel) return;
    // Tapping again is how things are bought, pictures opened and far pages reached.
    constexpr std::array Taps{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 6};
    for (int taps = AnyOf(Taps); taps > 0 && !AskedWhetherToQuit(); --taps) player.Tap(*pixel);
}

void Monkey::DragControl() {
    const auto from = AwaitControl();
    if (!from) return;
    const Vec2 to = OneIn(3) ? *from : AnyPixel();
    player.Stroke(*from, to, OneIn(2) ? HoldSeconds : 0);
}

void Monkey::Swipe() {
    const Vec2 from = AnyPixel(), to = AnyPixel();
    player.Stroke(from, to, OneIn(8) ? HoldSeconds : 0);
}

void Monkey::UseKeyboard() {
    constexpr std::array Words{"Moss", "かえる", "7", "a@b.example", "<b>#0\\", " ", "{0}%s🐸"};
    constexpr std::array Keys{Key::Enter, Key::Backspace, Key::Delete, Key::Tab, Key::Left, Key::SelectAll};

    OneIn(3) ? player.Press(AnyOf(Keys)) : player.Type(AnyOf(Words));
}

// Ends an action. Most are followed by the next at once, while things are still moving.
void Monkey::Rest() {
    ++actions;
    if (OneIn(6)) player.Wait(0.4);
}

Vec2 Monkey::AnyPixel() {
    const Size screen = player.host.screen.Dimensions();
    return Size{Below(screen.x), Below(screen.y)};
}
