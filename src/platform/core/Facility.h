// The base of each interface behind which a host hides the machine: clock, files, network and so on.
// Making an implementation puts it in force, and destroying it brings back the one before, so a test
// replaces a facility by declaring a local variable.
#pragma once

#include <stdexcept>
#include <vector>

template <class Interface>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    static Interface& Get() {
        if (stack.empty()) throw std::logic_error("no host provides this facility");
        return static_cast<Interface&>(*stack.back());
    }

protected:
    Facility() { stack.push_back(this); }
    virtual ~Facility() { std::erase(stack, this); }

private:
    static inline std::vector<Facility*> stack;
};
