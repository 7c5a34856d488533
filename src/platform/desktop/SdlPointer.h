// Owns an object of SDL's or of its companion libraries'.
#pragma once

#include <memory>

template <auto Release>
struct SdlReleaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlReleaser<Release>>;
