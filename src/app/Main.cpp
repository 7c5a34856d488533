#include "app/Edition.h"
#include "app/Options.h"
#include "platform/assets/Assets.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"

namespace {

int RunGame(int argc, char** argv) {
    Options options;
    if (!options.Parse(argc, argv, "Pondtrail: a frog, a garden, and postcards from far away.")) return 0;
    Edition::RegisterComponents();

    Settings settings(options.LoadSettings());
    Assets assets({Assets::BakedFolder()});
    DesktopHost host({.dataFolder = options.dataFolder, .screenSize = options.screenSize});
    World world;
    world.LoadScene(options.firstScene);
    host.Run(world);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ReportFailure([=] { return RunGame(argc, argv); });
}
