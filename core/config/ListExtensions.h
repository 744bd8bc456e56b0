#pragma once

#include <cstddef>
#include <utility>

// Lists used as short queues, newest first or oldest first. Work on QList and std::vector.
namespace ListExtensions {

// Inserts at the front: the newest item comes first.
template <class List, class T>
void Enqueue(List& list, T&& item) {
    list.insert(list.begin(), std::forward<T>(item));
}

// Removes and returns the last (oldest) item; an empty list gives a value-initialised
// item (0 for numbers, null for pointers).
template <class List>
typename List::value_type Dequeue(List& list) {
    if (list.empty())
        return typename List::value_type{};
    typename List::value_type last = std::move(list.back());
    list.pop_back();
    return last;
}

// Appends the item, then drops the oldest items from the front beyond size.
template <class List, class T>
void AddAndTrim(List& list, T&& item, std::size_t size = 20) {
    list.push_back(std::forward<T>(item));
    const auto surplus =
        static_cast<std::ptrdiff_t>(list.size()) - static_cast<std::ptrdiff_t>(size);
    if (surplus > 0)
        list.erase(list.begin(), list.begin() + surplus);
}

}  // namespace ListExtensions
