/*
 * Sets up the simulated devices of a headless run and drives them through Step, which moves the
 * clock and then runs the world for one frame.
 */
#include "platform/headless/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "platform/graphics/Rasteriser.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"

Bitmap HeadlessScreen::ReadPixels() {
    return Rasterise(frame, size);
}

HeadlessApplication::HeadlessApplication(const HeadlessOptions& options)
    : identifier(options.identity.identifier),
      version(options.version),
      dataFolder(PrepareDataFolder(options.dataFolder)),
      language(options.language) {}

bool HeadlessApplication::OpenLink(std::string_view link) {
    if (!MayOpen(link)) return false;
    openedLinks.emplace_back(link);
    return true;
}

bool RecordingShareSheet::Share(const std::string& text, const std::string& picturePath) {
    shared.push_back({text, picturePath});
    return true;
}

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : clock(options.start), dice(options.seed), application(options), screen(options.screenSize) {
    // The input state is global, so touches and events left by an earlier host would reach this
    // one.
    InputFeed::Reset();
}

void HeadlessHost::Step(double seconds) {
    if (http.Advance()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Comes before the frame, so that the world already sees the new time.
    clock.Pass(seconds);
    World::Get().RunFrame(seconds);
}
