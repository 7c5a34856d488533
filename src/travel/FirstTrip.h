// The trip that ends the tutorial. It is planned when the bag is packed, but its clock starts only when the
// player has read the last page.
#pragma once

#include <vector>

namespace FirstTrip {

// The bag holds the lunch and the four-leaf clover.
bool IsPacked(const std::vector<int>& bag);
// Drops the trip that packing has planned, and leaves the frog resting.
void Cancel();
// The frog sets out at the next load.
void Plan();
// The frog and its postcards are due one trip's length from now.
void StartClock();

}  // namespace FirstTrip
