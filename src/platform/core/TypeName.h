// A type's full name as the source spells it, for messages.
#pragma once

#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);
