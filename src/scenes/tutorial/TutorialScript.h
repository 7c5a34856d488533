// What the tutorial's steps do in one scene.
#pragma once

#include "data/Tutorial.h"

class TutorialScript {
public:
    virtual ~TutorialScript() = default;

    virtual void SetUp(Tutorial::Step step) = 0;
    virtual void Update(Tutorial::Step step) = 0;
};
