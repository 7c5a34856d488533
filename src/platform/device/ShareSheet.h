// Hands a picture to the player to pass on.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Facility.h"

class ShareSheet : public Facility<ShareSheet> {
public:
    // A desktop has no place for the text: the PNG file is copied to the user's pictures folder and opened.
    // False when the picture could not be handed over.
    virtual bool Share(const std::string& text, const std::string& picturePath) = 0;

    // Only a picture that the program has just written is passed on, and none is larger than a phone's
    // screen, which takes a few MB as PNG at most. A longer file at its name is not one of them.
    static constexpr std::size_t MostPictureBytes = 16 << 20;
};
