// The rest of a script's line, taken word by word. A word that is missing or malformed is an error of the
// script.
#pragma once

#include <string>
#include <string_view>

class Words {
public:
    explicit Words(std::string_view line) : rest(line) { Trim(); }

    bool Done() const { return rest.empty(); }
    // Takes the next word only if it is this one.
    bool Skip(std::string_view word);
    std::string Next();
    // All that is left, without the quotes around it, if it has any.
    std::string Rest();
    double Number();
    int Whole();
    // "90m", "-2h" and the like, in seconds.
    double Duration();

private:
    void Trim();

    std::string_view rest;
};
