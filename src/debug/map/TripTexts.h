// What the travel-test map prints about nodes and trips, coloured for a dark ground.
#pragma once

#include "travel/TravelSimulator.h"

namespace TripTexts {

// The name of a tag's colour; grey for a plain way.
std::string_view ColorOf(Node::WayType way);

std::string DescribeNode(int nodeId);
std::string Route(const TravelSimulator::Travel& travel);
// For a trip that has a route.
std::string Finds(const TravelSimulator::Travel& travel, const std::vector<ItemListFormat>& items);
std::string Timeline(const TravelSimulator::Travel& travel,
                     const std::vector<TravelSimulator::Event>& events);

}  // namespace TripTexts
