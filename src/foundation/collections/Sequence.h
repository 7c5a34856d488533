// A lazy sequence. Each reading starts afresh and computes one element per step.
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

template <class T>
class Sequence {
public:
    // Gives the next element, or nothing at the end. Each reading works on a copy of it.
    using Step = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Step first) : step(std::move(first)), current(step()) {}

        const T& operator*() const { return *current; }
        Iterator& operator++() {
            current = step();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !current; }

    private:
        Step step;
        std::optional<T> current;
    };

    explicit Sequence(Step step) : step(std::move(step)) {}

    Iterator begin() const { return Iterator(step); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToVector() const {
        std::vector<T> all;
        for (const T& element : *this) all.push_back(element);
        return all;
    }

private:
    Step step;
};
