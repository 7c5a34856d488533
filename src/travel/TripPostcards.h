// Chooses the postcards of a trip. Each choice gives a picture's id, or nothing when no picture fits.
#pragma once

#include <optional>
#include <vector>

#include "travel/TravelSimulator.h"

namespace TripPostcards {

// What a postcard's conditions are tested against.
struct Moment {
    int companion = TravelSimulator::NoTraveler;
    // From the current load.
    int seconds = 0;
};

// Keeps one rare chance, one with tools and as many ordinary ones as there is room for. The others become
// NONE.
void LimitChances(std::vector<TravelSimulator::Event>& timeline);

std::optional<int> Normal(int edgeId);
std::optional<int> Tools(int edgeId);
std::optional<int> Unique(int edgeId, Moment moment);
std::optional<int> Destination(int goalNodeId, Moment moment);

}  // namespace TripPostcards
