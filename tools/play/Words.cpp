/*
 * Takes a line apart from the front. Each read cuts its text off `rest` and trims what remains, so
 * `rest` never begins or ends with a blank and Done need only ask whether it is empty. It is a
 * view, so the line has to outlive the Words.
 */
#include "play/Words.h"

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Blank = " \t\r";

template <class T>
T Parse(const std::string& word) {
    T value{};
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number has to fill the word: "12px" is refused, and so is "1.5" for a whole number.
    // Infinity and NaN would parse as a double, hence isfinite.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value))
        throw std::invalid_argument("'" + word + "' is not the number that belongs here");
    return value;
}

}  // namespace

bool Words::Skip(std::string_view word) {
    const bool found = rest.substr(0, rest.find_first_of(Blank)) == word;
    if (found) Next();
    return found;
}

std::string Words::Next() {
    if (Done()) throw std::invalid_argument("the line ends too early");
    const std::string word(rest.substr(0, rest.find_first_of(Blank)));
    rest.remove_prefix(word.size());
    Trim();
    return word;
}

std::string Words::Rest() {
    const std::string_view all = std::exchange(rest, {});
    // A lone quote is kept, as it cannot be both ends.
    const bool quoted = all.size() >= 2 && all.front() == '"' && all.back() == '"';
    return std::string(quoted ? all.substr(1, all.size() - 2) : all);
}

double Words::Number() {
    return Parse<double>(Next());
}

int Words::Whole() {
    return Parse<int>(Next());
}

double Words::Duration() {
    static const std::map<char, double> Units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Next();
    if (!Units.contains(word.back()))
        throw std::invalid_argument("'" + word + "' does not end in s, m, h or d");
    // "90m" is 90 * 60 = 5400, "-2h" is -7200.
    return Parse<double>(word.substr(0, word.size() - 1)) * Units.at(word.back());
}

void Words::Trim() {
    // With nothing but blanks both searches find nothing, and `rest` ends up empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(Blank), rest.size()));
    rest = rest.substr(0, rest.find_last_not_of(Blank) + 1);
}
