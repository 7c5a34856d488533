/*
 * Runs a script by offering each line's verb to three handlers in turn: Steer for the flow of the
 * script, SetUpDevice for the device, and Play for the game itself. Only Play starts the game, so
 * device lines that come before the first play line are in force when it starts. Faults travel as
 * exceptions of two kinds: PlayFailure for something that did not come about, which `try`
 * swallows, and others for a faulty script, which it lets through. RunLines adds the place to both
 * and keeps the kinds apart.
 */
#include "play/Script.h"

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <iostream>
#include <map>

#include "platform/core/Journal.h"
#include "platform/ui/Pointer.h"
#include "play/Controls.h"
#include "play/Expectations.h"
#include "play/SaveFields.h"
#include "play/Shortcuts.h"

namespace {

// Both are in seconds. A scene gets longer, as it has to load and fade in.
constexpr double ControlPatience = 10;
constexpr double ScenePatience = 60;

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> Keys{
        {"Enter", Key::Enter}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
        {"Space", Key::Space}, {"Left", Key::Left},           {"Right", Key::Right},
        {"Up", Key::Up},       {"Down", Key::Down},           {"SelectAll", Key::SelectAll}};
    if (!Keys.contains(name)) throw std::invalid_argument("there is no key '" + name + "'");
    return Keys.at(name);
}

// With no number, the first of them that can be reached.
std::optional<Vec2> ReachNow(const std::string& name, int nth) {
    // Controls count from 1 in the order in which they are found, and those out of reach count
    // too. With nth 2 only the second is tried; with 0 the search goes on until one can be
    // reached.
    int number = 0;
    for (const SceneObject* control : Controls::Named(name))
        if (++number == nth || nth == 0)
            if (const auto pixel = Pointer::Reach(*control)) return pixel;
    return std::nullopt;
}

// Flushed, so that the line is there even if the program is killed.
void PrintFields(Words& words) {
    while (!words.Done()) {
        const std::string name = words.Next();
        const auto value = SaveField(name);
        if (!value) throw PlayFailure("there is no field '" + name + "' in the record");
        // Done is asked after the name has been taken, so the last field gets the line's end: "a=1
        // b=2". Fields ahead of an unknown one are printed before the failure.
        fmt::print("{}={}{}", name, *value, words.Done() ? '\n' : ' ');
    }
    std::fflush(stdout);
}

}  // namespace

void Script::RunFile(const std::string& file) {
    if (file == "-") return RunLines(std::cin, file);
    std::ifstream lines(file);
    // On some systems a directory opens like a file and merely yields no lines, so it is ruled out
    // by name.
    if (!lines || std::filesystem::is_directory(file)) throw std::runtime_error(file + ": cannot be read");
    RunLines(lines, file);
}

void Script::RunLines(std::istream& lines, const std::string& file) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Set anew for each line, because an include leaves the name of the inner file here, and
        // the next include is resolved against it.
        currentFile = file;
        const auto located = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}\n  {}", file, number, line, error.what());
        };
        try {
            // PlayFailure is itself a runtime_error, so it has to be caught first. It is thrown
            // again as its own kind, so that a `try include` still recognises a failure from
            // inside the file. With nested files each level puts its own place in front.
            RunLine(line);
        } catch (const PlayFailure& failure) {
            throw PlayFailure(located(failure));
        } catch (const std::exception& error) {
            throw std::runtime_error(located(error));
        }
    }
}

void Script::RunLine(const std::string& line) {
    Words words(line);
    if (words.Done()) return;
    const std::string verb = words.Next();
    if (verb.starts_with('#')) return;
    if (!Steer(verb, words) && !SetUpDevice(verb, words) && !Play(verb, words))
        throw std::invalid_argument("there is no line '" + verb + "'");
    // This comes after the line has been carried out, so a surplus word is reported when the line
    // has already had its effect.
    if (!words.Done()) throw std::invalid_argument("'" + words.Rest() + "' is left over");
}

bool Script::Steer(const std::string& verb, Words& words) {
    if (verb == "try") {
        try {
            // Rest empties the words before the inner line runs. The check for leftovers therefore
            // passes even when that line fails halfway.
            RunLine(words.Rest());
        } catch (const PlayFailure&) {
        }
    } else if (verb == "repeat") {
        int times = words.Whole();
        // The text is taken once and parsed again on every pass, as a pass uses up its own words.
        // A count of zero or less runs nothing, but still takes the text.
        for (const std::string line = words.Rest(); times > 0; --times) RunLine(line);
    } else if (verb == "include") {
        // Relative to the folder of the including file. For the standard input that folder is
        // empty, which leaves the working directory.
        RunFile(std::filesystem::path(currentFile).parent_path() / words.Rest());
    } else if (verb == "quit" || verb == "kill") {
        verb == "quit" ? player.Quit() : player.Kill();
        // From here on play lines fail instead of quietly starting a new game, until `start`
        // clears the mark.
        ended = true;
    } else if (verb == "start") {
        if (player.Running()) throw std::invalid_argument("the game is running; quit or kill it first");
        // Only the clock moves here, so "start 8h" lets eight hours pass while no game runs. The
        // next play line does the actual starting.
        if (!words.Done()) player.host.clock.Move(words.Duration());
        ended = false;
    } else {
        return false;
    }
    return true;
}

bool Script::SetUpDevice(const std::string& verb, Words& words) {
    if (verb == "language") {
        player.host.application.language = words.Next();
    } else if (verb == "clock") {
        const auto now = DateTime::Parse(words.Rest());
        if (!now) throw std::invalid_argument("that is no date");
        player.host.clock.Set(*now);
    } else if (verb == "settings") {
        player.UseSettings(Yaml::Parse(words.Rest(), currentFile));
    } else if (verb == "frame-rate") {
        // Zero and negative rates become 1.
        player.framesPerSecond = std::max(words.Whole(), 1);
    } else if (verb == "network") {
        player.host.http.reachable = words.Next() == "on";
    } else if (verb == "journal") {
        Journal::SetListener([](Journal::Level level, std::string_view line) {
            fmt::print("{}{}\n", level == Journal::Level::Error ? "error: " : "", line);
        });
    } else {
        return false;
    }
    return true;
}

bool Script::Play(const std::string& verb, Words& words) {
    using Line = void (*)(Script&, Words&);
    static const std::map<std::string, Line> Lines{
        {"await", [](Script& s, Words& w) { s.Await(w.Next()); }},
        {"wait", [](Script& s, Words& w) { s.player.Wait(w.Number()); }},
        {"press", [](Script& s, Words& w) { s.player.Tap(s.Place(w)); }},
        {"while", [](Script& s, Words& w) { s.While(w); }},
        {"tap", [](Script& s, Words& w) { s.player.Tap(s.Pixel(w)); }},
        {"drag",
         [](Script& s, Words& w) {
             // Read into a variable first, because C++ does not fix the order in which arguments
             // are evaluated, and the two points could change places.
             const Vec2 from = s.Pixel(w);
             s.player.Stroke(from, s.Pixel(w));
         }},
        {"hold",
         [](Script& s, Words& w) {
             const double seconds = w.Number();
             const Vec2 from = s.Pixel(w);
             // "hold 2 100 200" rests two seconds and lets go on the spot; a second pair of
             // numbers is where the finger moves before it lets go.
             s.player.Stroke(from, w.Done() ? from : s.Pixel(w), seconds);
         }},
        {"touch", [](Script& s, Words& w) { s.player.Touch(s.Pixel(w)); }},
        {"release", [](Script& s, Words&) { s.player.Release(); }},
        {"wheel",
         [](Script& s, Words& w) {
             const Vec2 at = s.Pixel(w);
             s.player.Wheel(at, static_cast<float>(w.Number()));
         }},
        {"type", [](Script& s, Words& w) { s.player.Type(w.Rest()); }},
        {"key", [](Script& s, Words& w) { s.player.Press(KeyNamed(w.Next())); }},
        {"back", [](Script& s, Words&) { s.player.Press(Key::Back); }},
        {"away", [](Script& s, Words& w) { s.player.Away(w.Duration()); }},
        {"expect", [](Script& s, Words& w) { s.Expect(w, 0); }},
        {"until", [](Script& s, Words& w) { s.Expect(w, ControlPatience); }},
        {"shot", [](Script& s, Words& w) { s.Shoot(w.Rest()); }},
        {"picture",
         [](Script& s, Words& w) {
             const Bitmap postcard = Shortcuts::Postcard(w.Whole());
             s.WritePng(w.Rest(), postcard);
         }},
        {"controls", [](Script&, Words&) { fmt::print("{}", Controls::Describe()); }},
        {"print", [](Script&, Words& w) { PrintFields(w); }},
        {"give", [](Script&, Words& w) { Shortcuts::Give(w); }},
        {"forget", [](Script&, Words& w) { Shortcuts::Forget(w); }},
        {"roll", [](Script& s, Words& w) { s.dice.Load(w.Whole()); }},
        {"skip-tutorial",
         [](Script& s, Words&) {
             // The record is changed while MainOut is at rest, and the line ends when MainOut has
             // settled again, so the next line can act at once.
             s.Await("MainOut");
             Shortcuts::SkipTutorial();
             s.player.Away(0);
             s.Await("MainOut");
         }},
        {"monkey", [](Script& s, Words& w) { s.monkey.Play(w.Whole()); }},
        {"tally", [](Script& s, Words&) { fmt::print("{}", s.monkey.Tally()); }},
    };
    // The order matters: an unknown verb must not start the game, and neither must a known one
    // after `quit` or `kill`.
    if (!Lines.contains(verb)) return false;
    if (ended) throw PlayFailure("the game has ended; `start` starts it again");
    player.Start();
    Lines.at(verb)(*this, words);
    return true;
}

void Script::Await(const std::string& scene) {
    if (!player.WaitFor([&] { return World::Get().SceneName() == scene && player.SceneSettled(); },
                        ScenePatience))
        throw PlayFailure("the scene is " + World::Get().SceneName());
}

void Script::Expect(Words& words, double patience) {
    const auto claim = ReadClaim(words, player);
    // `expect` comes with no patience, `until` with ten seconds. The claim is evaluated again for
    // the message, which thus tells what was found at the end of the wait.
    if (!player.WaitFor([&] { return claim().holds; }, patience)) throw PlayFailure("found " + claim().found);
}

// Presses a control again and again, for as long as one is in sight.
void Script::While(Words& words) {
    constexpr int Most = 200;
    const std::string name = words.Next();
    for (int presses = 0; !Controls::Named(name).empty(); ++presses) {
        // Stops a script whose control never goes away. With 0.7 seconds after each press, that
        // takes at least 140 seconds of game time.
        if (presses == Most) throw PlayFailure(name + " does not go away");
        player.Tap(ReachControl(name, 0));
        player.Wait(0.7);
    }
}

void Script::Shoot(const std::string& file) {
    WritePng(file, player.host.screen.ReadPixels());
}

void Script::WritePng(const std::string& file, const Bitmap& picture) {
    if (!player.host.files.Replace(file, picture.EncodePng())) throw PlayFailure(file + " cannot be written");
}

Vec2 Script::ReachControl(const std::string& name, int nth) {
    std::optional<Vec2> pixel;
    const auto atRest = [&] {
        // Swaps in the new pixel and keeps the previous one. At rest means that two looks in a row
        // found it less than a pixel apart, so the first look never suffices.
        const auto before = std::exchange(pixel, ReachNow(name, nth));
        return pixel && before && glm::distance(*pixel, *before) < 1;
    };
    // A control that still moves when the time is up is used where it was last seen. It fails only
    // if the last look found no pixel.
    if (!player.WaitFor(atRest, ControlPatience) && !pixel)
        throw PlayFailure(name + (Controls::Named(name).empty() ? " is not in sight" : " cannot be reached"));
    return *pixel;
}

Vec2 Script::Place(Words& words) {
    const std::string name = words.Next();
    return ReachControl(name, words.Done() ? 0 : words.Whole());
}

Vec2 Script::Pixel(Words& words) const {
    const double x = words.Number();
    // Scripts count Y from the top, the game from the bottom: on a screen 960 high, Y 100 becomes
    // 860. Braces evaluate from left to right, and X has been read already.
    return {x, player.host.screen.Dimensions().y - words.Number()};
}
