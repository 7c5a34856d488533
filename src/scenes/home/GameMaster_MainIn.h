// The house's game master.
#pragma once

#include "scenes/home/HomeGameMaster.h"

class GameMaster_MainIn : public HomeGameMaster {
public:
    // Fades out and loads again, so that the frog can set out on its first trip.
    void Tutorial_Reloading();

private:
    void Master_OnPouse() override;
    // Closing the packing screen plans the trip, which the notification goes by.
    void TravelCheck();
};
