// The one place that names the game: the platform knows it only by what this hands it.
#pragma once

#include "platform/device/ProgramIdentity.h"

const ProgramIdentity& GameIdentity();
