/*
 * Answers for the clock, the application and the share sheet from the system clocks, the
 * environment and the user's folders. Both wall clock readings pass through FromUnixTime, while
 * the uptime comes from the steady clock, which setting the time does not move. Links and shared
 * pictures both end in xdg-open, started as a program of its own.
 */
#include "platform/desktop/DesktopServices.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/desktop/Launch.h"
#include "platform/storage/Files.h"

namespace {

using Steady = std::chrono::steady_clock;
// The header keeps the start as 64-bit ticks, which must hold a steady clock reading without loss.
static_assert(sizeof(Steady::rep) <= sizeof(std::int64_t));

// The desktop writes a dozen lines there. A longer file is not its list of folders.
constexpr std::size_t MostFolderListBytes = 64 << 10;

std::string Environment(const char* name, std::string fallback = {}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    return value && *value ? value : fallback;
}

DateTime FromUnixTime(std::chrono::system_clock::time_point time) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return DateTime::FromMilliseconds(DateTime(1970, 1, 1).Milliseconds() + since.count());
}

// The desktop keeps it in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string PicturesFolder() {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=\"", Home = "$HOME";
    const std::string home = Environment("HOME", Application::Get().DataFolder());
    const auto config =
        Files::Get()
            .Read(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs", MostFolderListBytes)
            .Contents();
    std::istringstream lines(config ? std::string(AsText(*config)) : "");
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(Key)) continue;
        // Takes what stands between the quotes. If the closing one is missing, rfind finds the
        // opening one, the length wraps round to npos, and the rest of the line is taken.
        const std::string folder = line.substr(Key.size(), line.rfind('"') - Key.size());
        // With a home of /home/me, "$HOME/Bilder" becomes /home/me/Bilder. Lines that start with
        // neither $HOME nor a slash are passed over.
        if (folder.starts_with(Home)) return home + folder.substr(Home.size());
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

std::string UnusedPictureName(const std::string& folder, const std::string& stem) {
    constexpr int MostInOneSecond = 100;
    const std::string start =
        fmt::format("{}/{}-{}", folder, stem, Clock::Get().Now().Format("yyyyMMdd-HHmmss"));
    std::string name = start + ".png";
    // The first picture of a second has no number, and the next ones get -2, -3 and so on.
    for (int copy = 2; copy < MostInOneSecond && Files::Get().Exists(name); ++copy)
        name = fmt::format("{}-{}.png", start, copy);
    return name;
}

bool OpenWithDesktop(std::string target) {
    return Launch({"xdg-open", std::move(target)});
}

}  // namespace

SystemClock::SystemClock() : start(Steady::now().time_since_epoch().count()) {}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes summer time: 12:00 UTC with 7200 gives
    // 14:00.
    return FromUnixTime(now).AddSeconds(local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const {
    return FromUnixTime(std::chrono::system_clock::now());
}

double SystemClock::Uptime() const {
    return std::chrono::duration<double>(Steady::now() - Steady::time_point(Steady::duration(start))).count();
}

std::string DesktopApplication::Language() const {
    // LC_ALL goes before LC_MESSAGES, and that before LANG. From "de_DE.UTF-8" the cut leaves
    // "de"; "C" or nothing at all falls back to "en".
    const std::string locale = Environment("LC_ALL", Environment("LC_MESSAGES", Environment("LANG")));
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language.size() == 2 ? language : "en";
}

void DesktopApplication::SetTargetFrameRate(int framesPerSecond) {
    // A rate of zero would make FrameSeconds divide by zero, so such values leave the old rate in
    // force.
    if (framesPerSecond > 0) frameRate = framesPerSecond;
}

bool DesktopApplication::OpenLink(std::string_view link) {
    return MayOpen(link) && OpenWithDesktop(std::string(link));
}

bool DesktopShareSheet::Share(const std::string&, const std::string& picturePath) {
    Files& files = Files::Get();
    const auto picture = files.Read(picturePath, MostPictureBytes).Contents();
    const std::string folder = PicturesFolder();
    // The picture is read before the folder is made, so an unreadable one leaves no new folder
    // behind.
    if (!picture || !files.MakeFolder(folder)) return false;
    const std::string copy = UnusedPictureName(folder, stem);
    if (!files.Replace(copy, *picture)) return false;
    // The copy is already saved, so failing to open it does not make the sharing fail.
    OpenWithDesktop(copy);
    return true;
}
