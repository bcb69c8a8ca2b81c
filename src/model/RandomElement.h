#pragma once
// The random choices of board generation and of the collection, all drawn from Random::Range.
#include <utility>
#include <vector>

#include "model/AttributeValue.h"
#include "platform/core/Random.h"

namespace twinless::RandomElement {

// Sattolo's shuffle: j is drawn below i, never i itself, so no element keeps its position and the
// result is one cycle through all positions. Board making relies on this: the unique piece goes in
// last before the shuffle and so never ends last.
template <class T>
void ShuffleList(std::vector<T>& list) {
    if (list.size() <= 1) return;
    for (size_t i = list.size() - 1; i >= 1; --i) {
        auto j = static_cast<size_t>(Random::Range(0, int32_t(i)));
        std::swap(list[i], list[j]);
    }
}

// The list must hold at least one element.
template <class T>
const T& RandomListElement(const std::vector<T>& list) {
    return list[size_t(Random::Range(0, int32_t(list.size())))];
}

// Removes the first element equal to differentThan from the caller's list (when it holds more than
// one element) and draws from what is left. A one-element list is returned as it is.
template <class T>
T RandomListElementDifferentThan(std::vector<T>& list, const T& differentThan) {
    if (list.size() > 1) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == differentThan) {
                list.erase(it);
                break;
            }
        }
    }
    return RandomListElement(list);
}

inline AttributeValue DefaultEnum(Enumeration enumeration) {
    return {enumeration, 0};
}

}  // namespace twinless::RandomElement
