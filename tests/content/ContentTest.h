// The real content, as the game's own loaders read it.
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "data/master/Define.h"
#include "data/master/ScriptableDataBase.h"
#include "support/TestGame.h"

class ContentTest : public testing::Test, public TestGame {
protected:
    explicit ContentTest(std::string language = "en")
        : TestGame({.host = {.language = std::move(language)}}) {}

    const ScriptableDataBase& db = *SuperGameMaster::sDataBase;
};

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

template <class Row, class Field>
int CountOf(const Table<Row>& table, Field Row::*field, const std::type_identity_t<Field>& value) {
    return static_cast<int>(std::ranges::count(table.data, value, field));
}

// The names of an enumeration's members that are not among `used`. NONE and the end marks do not count.
template <NamedEnum E>
std::vector<std::string_view> Unused(const std::set<E>& used) {
    std::vector<std::string_view> names;
    for (const auto& [name, value] : EnumMembers<E>())
        if (name != "NONE" && !name.starts_with('_') && !used.contains(E{value})) names.push_back(name);
    return names;
}
