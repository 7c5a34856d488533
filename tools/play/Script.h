// Runs a play script line by line. docs/play-scripts.md lists the lines.
#pragma once

#include <istream>
#include <string>

#include "play/LoadedDice.h"
#include "play/Monkey.h"
#include "play/Player.h"
#include "play/Words.h"

class Script {
public:
    Script(Player& player, std::uint32_t seed) : player(player), monkey(player, seed) {}

    // "-" is the standard input. A failure's message begins with the file, the line's number and the line.
    void RunFile(const std::string& file);
    void RunLines(std::istream& lines, const std::string& file);

private:
    void RunLine(const std::string& line);
    // Each is false when the verb is not one of its own.
    bool Steer(const std::string& verb, Words& words);
    bool SetUpDevice(const std::string& verb, Words& words);
    bool Play(const std::string& verb, Words& words);

    void Await(const std::string& scene);
    void Expect(Words& words, double patience);
    void While(Words& words);
    void Shoot(const std::string& file);
    void WritePng(const std::string& file, const Bitmap& picture);
    // The pixel of a control once it can be reached and has come to rest.
    Vec2 ReachControl(const std::string& name, int nth);
    // A control's name and optionally which of them.
    Vec2 Place(Words& words);
    // "X Y" from the top left.
    Vec2 Pixel(Words& words) const;

    Player& player;
    Monkey monkey;
    LoadedDice dice{Dice::Get()};
    std::string currentFile;
    bool ended = false;
};
