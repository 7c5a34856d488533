// The contents of an .anm file, a cut-out animation. Modules are rectangles of a sheet, sprites are placed
// modules, a frame is a run of sprites, a sequence entry is one step that shows a frame, and an action is a
// run of steps. Lengths are in the sheet's units, with y downwards.
#pragma once

#include <vector>

#include "platform/core/Bytes.h"

struct AnmModule {
    int x, y, w, h;
};

struct AnmSprite {
    int module, x, y, flip;
};

struct AnmFrame {
    int spriteIndex, spriteSize;
    // Two boxes, which the player does not use.
    int gx, gy, gr, gb, rx, ry, rr, rb;
};

struct AnmSequence {
    int frame;
};

struct AnmAction {
    int sequenceIndex, sequenceSize, ex1, ex2;
};

struct AnmData {
    // False, with the reason logged and every table empty, for a damaged file. After true, every index is
    // inside its table.
    bool Load(ByteView bytes);
    // Logs the file's records.
    static void ParseTest(ByteView bytes);

    std::vector<AnmModule> modules;
    std::vector<AnmSprite> sprites;
    std::vector<AnmFrame> frames;
    std::vector<AnmSequence> sequences;
    std::vector<AnmAction> actions;
};
