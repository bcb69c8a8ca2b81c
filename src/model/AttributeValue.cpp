/*
 * Expands the enumeration X-list into one table of names and answers the count, name and parse
 * queries from it. The table is built on first use; Info is the bounds check in front of lookups
 * by number, while ParseEnumeration scans by name. Unknown numbers and names give 0, "?" or
 * nullopt, never an exception.
 */
#include "model/AttributeValue.h"

#include <array>
#include <string>
#include <vector>

namespace twinless {
namespace {

// The views point into string literals made by the preprocessor, so they stay valid for the whole
// run.
struct EnumerationInfo {
    std::string_view name;
    std::vector<std::string_view> members;
};

// Entry i describes the enumeration numbered i because both follow the order of the X-list.
const std::array<EnumerationInfo, kEnumerationCount>& Table() {
#define TWINLESS_ENUM_INFO(name, ...) EnumerationInfo{#name, SplitMembers(#__VA_ARGS__)},
    static const auto SplitMembers = [](std::string_view list) {
        std::vector<std::string_view> members;
        while (!list.empty()) {
            size_t comma = list.find(',');
            std::string_view item = list.substr(0, comma);
            // In "hat, earmuff" the second item starts with a space; untrimmed, it would never
            // match in ParseMember.
            while (!item.empty() && (item.front() == ' ' || item.front() == '\n'))
                item.remove_prefix(1);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\n'))
                item.remove_suffix(1);
            if (!item.empty()) members.push_back(item);
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
        return members;
    };
    static const std::array<EnumerationInfo, kEnumerationCount> table{
        {TWINLESS_ENUMERATIONS(TWINLESS_ENUM_INFO)}};
#undef TWINLESS_ENUM_INFO
    return table;
}

const EnumerationInfo* Info(Enumeration enumeration) {
    // A negative number becomes a huge size_t, so one comparison rejects both ends of the range.
    auto index = static_cast<size_t>(enumeration);
    return index < Table().size() ? &Table()[index] : nullptr;
}

}  // namespace

int MemberCount(Enumeration enumeration) {
    const EnumerationInfo* info = Info(enumeration);
    return info ? int(info->members.size()) : 0;
}

std::string_view EnumerationName(Enumeration enumeration) {
    const EnumerationInfo* info = Info(enumeration);
    return info ? info->name : std::string_view("?");
}

std::optional<Enumeration> ParseEnumeration(std::string_view name) {
    for (size_t i = 0; i < Table().size(); ++i) {
        if (Table()[i].name == name) return static_cast<Enumeration>(i);
    }
    return std::nullopt;
}

std::string_view AttributeValue::MemberName() const {
    const EnumerationInfo* info = Info(enumeration);
    if (!info || member < 0 || size_t(member) >= info->members.size()) return "?";
    return info->members[size_t(member)];
}

std::string QualifiedName(const AttributeValue& value) {
    std::string text(EnumerationName(value.enumeration));
    text += '.';
    text += value.MemberName();
    return text;
}

// The search stays inside one enumeration because names repeat: "orange" is 4 in ArtColor but 2 in
// CakeFruitFlavor.
std::optional<AttributeValue> ParseMember(Enumeration enumeration, std::string_view member) {
    const EnumerationInfo* info = Info(enumeration);
    if (!info) return std::nullopt;
    for (size_t i = 0; i < info->members.size(); ++i) {
        if (info->members[i] == member) return AttributeValue{enumeration, int32_t(i)};
    }
    return std::nullopt;
}

}  // namespace twinless
