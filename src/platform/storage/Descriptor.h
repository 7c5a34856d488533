// Owns an open file descriptor.
#pragma once

#include <unistd.h>

class Descriptor {
public:
    // Takes what open() and its like return, a failure included.
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(number);
    }

    int Number() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};
