// A count between two inclusive bounds. Inc and Dec stop at them; Incr and Decr wrap around.
#pragma once

#include <optional>

#include "foundation/util/Numbers.h"

namespace LocalApplication {

struct Counter {
    explicit Counter(int max) : Counter(0, 0, max) {}
    Counter(int min, int max) : Counter(0, min, max) {}
    Counter(int value, int min, int max, int addend = 1) : value(value), min(min), max(max), addend(addend) {}

    int Inc(std::optional<int> step = {}) {
        return value = Util::Inc(value, min, max, step.value_or(addend));
    }
    int Dec(std::optional<int> step = {}) {
        return value = Util::Dec(value, min, max, step.value_or(addend));
    }
    int Incr(std::optional<int> step = {}) {
        return value = Util::Incr(value, min, max, step.value_or(addend));
    }
    int Decr(std::optional<int> step = {}) {
        return value = Util::Decr(value, min, max, step.value_or(addend));
    }

    int value, min, max, addend;
};

}  // namespace LocalApplication
