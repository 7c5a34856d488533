// A stack, listed from the newest element on, that forgets its oldest when it is full.
#pragma once

#include <algorithm>
#include <deque>

template <class T>
class DropOutStack {
public:
    // `empty` is what popping gives when nothing is found.
    explicit DropOutStack(int capacity, T empty = {}) : capacity(capacity), empty(std::move(empty)) {}

    void Push(T item) {
        items.push_front(std::move(item));
        if (std::ssize(items) > capacity) items.pop_back();
    }
    T Pop() { return Take(items.begin()); }
    T FindPop(const T& x) { return Take(std::ranges::find(items, x)); }

    const std::deque<T>& Items() const { return items; }

private:
    T Take(typename std::deque<T>::iterator place) {
        if (place == items.end()) return empty;
        T item = std::move(*place);
        items.erase(place);
        return item;
    }

    std::deque<T> items;
    int capacity;
    T empty;
};
