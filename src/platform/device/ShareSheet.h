// Hands a picture to the player to pass on.
#pragma once

#include <string>

#include "platform/core/Facility.h"

class ShareSheet : public Facility<ShareSheet> {
public:
    // A desktop has no place for the text: the PNG file is copied to the user's pictures folder and opened.
    // False when the picture could not be handed over.
    virtual bool Share(const std::string& text, const std::string& picturePath) = 0;
};
