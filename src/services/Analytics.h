// Usage statistics. They never leave the device: each event becomes a line of JSON in a file of the data
// folder, which keeps only the latest ones.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "data/master/Enums.h"

namespace Analytics {

std::string FilePath();
void Send(CustomEvent::Evt event, std::initializer_list<std::pair<CustomEvent::EvtVal, int>> values);
// For a value that is named at run time, such as an id.
void Send(CustomEvent::Evt event, const std::string& key, int value);

}  // namespace Analytics
