/*
 * Turns the command line into an Options object, and exceptions into an exit code. Parse() binds
 * the members to options, so values land in them while CLI11 parses; LoadSettings() then reads the
 * file that --settings named. Errors in either are thrown, for ReportFailure() to print.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "app/Edition.h"
#include "app/Identity.h"
#include "platform/storage/DataFolder.h"

namespace {

// "640x1138" reads as 640, 'x', 1138 and ends the stream. "640x1138px" leaves text behind, so
// eof() is false and it is refused. Both limits are inclusive: 100x8192 passes, 99x8192 does not.
Size ParseSize(const std::string& text) {
    constexpr int Smallest = 100, Largest = 8192;
    Size size{};
    char cross = 0;
    std::istringstream stream(text);
    stream >> size.x >> cross >> size.y;
    if (!stream || !stream.eof() || cross != 'x' || std::min(size.x, size.y) < Smallest ||
        std::max(size.x, size.y) > Largest)
        throw CLI::ValidationError(
            "--size", fmt::format("'{}' is not WxH with each from {} to {}", text, Smallest, Largest));
    return size;
}

}  // namespace

bool Options::Parse(int argc, char** argv, const std::string& about,
                    const std::function<void(CLI::App&)>& addMore) {
    CLI::App commandLine(about);
    commandLine
        .add_option("--data", dataFolder,
                    fmt::format("Where saves live (default: $XDG_DATA_HOME/{})", GameIdentity().fileName))
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { screenSize = ParseSize(text); },
            "The device's screen (default: 640x1138)")
        ->type_name("WxH");
    commandLine.add_option("--settings", settingsFile, "Hosts and addresses; see settings.example.yaml")
        ->type_name("FILE");
    Edition::AddOptions(commandLine, firstScene);
    // Calling an empty std::function would throw, and empty is the default.
    if (addMore) addMore(commandLine);

    // Only a request for help is caught here; other parse errors go on to the caller.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", commandLine.help());
        return false;
    }
    // Done after parsing, so that --data wins; an empty --data gets the default too.
    if (dataFolder.empty()) dataFolder = DefaultDataFolder(GameIdentity().fileName);
    return true;
}

Yaml Options::LoadSettings() const {
    if (settingsFile.empty()) return {};
    Yaml settings = Yaml::Load(settingsFile);
    // A lone value or a list at the top has no keys to look up, so it fails here rather than at
    // the first lookup.
    if (settings.Is(Yaml::Kind::Scalar) || settings.Is(Yaml::Kind::List))
        settings.Fail("expected keys with values");
    return settings;
}

// The body's own result is the exit code unless it throws. Only exceptions derived from
// std::exception are caught.
int ReportFailure(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", GameIdentity().fileName, error.what());
        return 1;
    }
}
