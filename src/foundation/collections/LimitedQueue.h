// A queue with a capacity, and a policy for when it is full.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>

enum class Overflow { Refuse, DropOldest, DropNewest, Fail };

template <class T>
class LimitedQueue : public std::deque<T> {
public:
    // `standBy` is what Dequeue gives when there is nothing to take.
    explicit LimitedQueue(int capacity, std::optional<T> standBy = {})
        : capacity(capacity), standBy(std::move(standBy)) {}

    int Capacity() const { return capacity; }
    void SetCapacity(int newCapacity) {
        capacity = newCapacity;
        Clean();
    }
    int Count() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }

    void Enqueue(T item) {
        while (Count() >= capacity)
            if (!CleanOneItem(WhenOverflow)) return;
        this->push_back(std::move(item));
    }

    T Dequeue() {
        if (IsEmpty() && standBy) return *standBy;
        RequireItem();
        T first = std::move(this->front());
        this->pop_front();
        return first;
    }

    // A negative position counts from the end, and one beyond either end gives the element there.
    const T& Peek(int n = 0) const {
        RequireItem();
        return (*this)[Clamp(n < 0 ? n + Count() : n, 0, Count() - 1)];
    }
    const T& PeekLast() const { return Peek(-1); }

    // Trims the queue as far as the policy allows, and tells whether it then fits.
    bool Clean(std::optional<Overflow> policy = {}) {
        while (Count() > capacity)
            if (!CleanOneItem(policy.value_or(WhenOverflow))) return false;
        return true;
    }

    // Tells whether an element was removed.
    bool CleanOneItem(Overflow policy) {
        if (policy == Overflow::Fail) throw std::length_error("Queue is full.");
        if (policy != Overflow::DropOldest && policy != Overflow::DropNewest) return false;
        RequireItem();
        this->erase(policy == Overflow::DropOldest ? this->begin() : this->end() - 1);
        return true;
    }

    static int Clamp(int value, int min, int max) { return value < min ? min : std::min(value, max); }

    Overflow WhenOverflow = Overflow::Refuse;

private:
    void RequireItem() const {
        if (IsEmpty()) throw std::out_of_range("Queue empty.");
    }

    int capacity;
    std::optional<T> standBy;
};
