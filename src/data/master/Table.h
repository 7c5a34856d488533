// The rows of one master table, in the order in which they were written. Tables are small, so every search is
// a scan, and the first match wins.
#pragma once

#include <optional>
#include <vector>

template <class Row>
struct Table {
    // The content packages whose rows the table holds.
    std::vector<int> package;
    std::vector<Row> data;

    int Count() const { return static_cast<int>(data.size()); }

    // The table's own row, or null.
    template <class Field, class Value>
    const Row* Find(Field Row::*field, const Value& value) const {
        for (const Row& row : data)
            if (row.*field == value) return &row;
        return nullptr;
    }
    const Row* Find(int id) const { return Find(&Row::id, id); }

    // The position of the row that Find gives, or -1.
    template <class... Key>
    int IndexOf(const Key&... key) const {
        const Row* row = Find(key...);
        return row ? static_cast<int>(row - data.data()) : -1;
    }

    template <class... Key>
    std::optional<Row> CopyOf(const Key&... key) const {
        const Row* row = Find(key...);
        return row ? std::optional(*row) : std::nullopt;
    }
};
