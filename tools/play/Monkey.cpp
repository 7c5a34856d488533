#include "play/Monkey.h"

#include <algorithm>
#include <array>

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "play/Controls.h"
#include "scenes/tutorial/TutorialController.h"

namespace {

// The title words the question differently from the garden and the house.
bool AskedWhetherToQuit() {
    if (!SuperGameMaster::saveData) return false;
    const std::string atTitle = Text(Lang::TextDB::Exit);
    return std::ranges::any_of(World::Get().Live<Label>(), [&](const Label* label) {
        return label->text == atTitle || label->text == "アプリケーションを終了しますか？";
    });
}

// In these two steps of the tutorial the player drags, and every control is locked.
bool PickingFirstClover() {
    if (!SuperGameMaster::tutorial) return false;
    const Tutorial::Step step = SuperGameMaster::tutorial->tutorialStep;
    return step == Tutorial::Step::c0_MO_GetStandby || step == Tutorial::Step::c1_MO_GetClover;
}

}  // namespace

void Monkey::Act() {
    constexpr std::array Absences{5, 400, 3600, 5 * 3600, 14 * 3600, 3 * 86400, -600};
    constexpr std::array Words{"Moss", "かえる", "7", "a@b.example", "<b>#0\\", " "};

    const int roll = Below(100);
    if (AskedWhetherToQuit() || roll < 6) {
        player.Press(Key::Back);
    } else if (roll < 8) {
        player.Away(Absences[Below(Absences.size())]);
    } else if (roll < 11) {
        player.Type(Words[Below(Words.size())]);
    } else if (roll < 13) {
        const Vec2 pixel = AnyPixel();
        player.Wheel(pixel, static_cast<float>(Below(7) - 3));
    } else if (roll < 25) {
        const Vec2 from = AnyPixel(), to = AnyPixel();
        player.Stroke(from, to, Below(6) == 0 ? 1.2 : 0);
    } else if (roll < 32) {
        player.Tap(AnyPixel());
    } else {
        TapControl();
    }
    for (int frames = Below(4) == 0 ? 20 : Below(3); frames > 0; --frames) player.Step();
}

Vec2 Monkey::AnyPixel() {
    const Size screen = player.host.screen.Dimensions();
    return Size{Below(screen.x), Below(screen.y)};
}

void Monkey::TapControl() {
    constexpr double Patience = 30;

    std::optional<Vec2> pixel;
    const auto choose = [&] {
        auto controls = Controls::Visible();
        std::ranges::shuffle(controls, random);
        return std::ranges::any_of(controls, [&](const SceneObject* control) {
            return (pixel = Pointer::Reach(*control)).has_value();
        });
    };
    for (double waited = 0; !choose(); waited += 0.1) {
        if (PickingFirstClover()) return;
        if (waited > Patience) throw PlayFailure("there is no control to tap");
        player.Wait(0.1);
    }
    if (!AskedWhetherToQuit()) player.Tap(*pixel);
}
