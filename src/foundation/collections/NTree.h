// A tree whose nodes have any number of children.
#pragma once

#include <list>

template <class T>
struct NTree {
    explicit NTree(T data) : Data(std::move(data)) {}

    bool HasChild() const { return !Children.empty(); }
    NTree& AddChild(NTree node) { return Children.emplace_back(std::move(node)); }
    NTree& AddChild(T data) { return Children.emplace_back(std::move(data)); }

    // Counted from 1. Null when there is no such child.
    NTree* GetChild(int i) {
        return i >= 1 && i <= std::ssize(Children) ? &*std::next(Children.begin(), i - 1) : nullptr;
    }

    // Calls visitor(data, depth) for each node before its children.
    static void Traverse(const NTree& node, auto&& visitor, int depth = 0) {
        visitor(node.Data, depth);
        for (const NTree& child : node.Children) Traverse(child, visitor, depth + 1);
    }

    T Data;
    std::list<NTree> Children;
};
