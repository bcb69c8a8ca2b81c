#pragma once
// Element-by-element comparison of two lists and of two maps.
#include <cstddef>

namespace twinless {

namespace ListExtensions {
template <class List>
bool ListEqual(const List& list, const List& otherList) {
    if (list.size() != otherList.size()) return false;
    auto other = otherList.begin();
    for (const auto& element : list) {
        if (!(element == *other)) return false;
        ++other;
    }
    return true;
}
}  // namespace ListExtensions

namespace DictionaryExtentions {
// Same number of keys, and every key of `dic` present in `otherDic` with an equal value; key order
// does not matter. Maps provide size(), iteration over (key, value) pairs and Find(key).
template <class Map>
bool DictEquals(const Map& dic, const Map& otherDic) {
    if (dic.size() != otherDic.size()) return false;
    for (const auto& [key, value] : dic) {
        const auto* other = otherDic.Find(key);
        if (!other || !(*other == value)) return false;
    }
    return true;
}
}  // namespace DictionaryExtentions

}  // namespace twinless
