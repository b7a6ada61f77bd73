// Matching the elements of two descriptions. The description names no
// element, so an element is known again by its role and text; that is what a
// reader shows of it, and what the game changes when it moves a piece (one
// element hidden, another shown). The trip count and the messages of the
// end keep their place and change their text.
#include "platform/sdl/windows/AccessibleChanges.h"

#include <oleacc.h>

namespace {

bool SameElement(const TAccessibleItem& a, const TAccessibleItem& b) {
    return a.role == b.role && a.text == b.text;
}

// For each element of `after`, the index in `before` of the element it
// continues, or -1 for an element that is new.
std::vector<int> Match(const std::vector<TAccessibleItem>& before,
                       const std::vector<TAccessibleItem>& after) {
    std::vector<int> from(after.size(), -1);
    std::vector<bool> taken(before.size(), false);
    for (std::size_t j = 0; j < after.size(); ++j)
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!taken[i] && SameElement(before[i], after[j])) {
                taken[i] = true;
                from[j] = static_cast<int>(i);
                break;
            }
    // An announced text whose words changed where it stands.
    for (std::size_t j = 0; j < after.size() && j < before.size(); ++j)
        if (from[j] < 0 && !taken[j] && after[j].announced && before[j].announced &&
            after[j].role == before[j].role) {
            taken[j] = true;
            from[j] = static_cast<int>(j);
        }
    return from;
}

LONG Id(std::size_t index) {
    return static_cast<LONG>(index + 1);
}

} // namespace

std::vector<WinEventNote> ChangesBetween(const TAccessibleForm& before,
                                         const TAccessibleForm& after) {
    std::vector<WinEventNote> notes;
    if (before.title != after.title) notes.push_back({EVENT_OBJECT_NAMECHANGE, CHILDID_SELF});
    const std::vector<int> from = Match(before.items, after.items);
    std::vector<bool> kept(before.items.size(), false);
    bool reordered = false;
    for (std::size_t j = 0; j < from.size(); ++j) {
        if (from[j] < 0) continue;
        kept[static_cast<std::size_t>(from[j])] = true;
        reordered = reordered || from[j] != static_cast<int>(j);
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!kept[i]) notes.push_back({EVENT_OBJECT_HIDE, Id(i)}), reordered = true;
    reordered = reordered || before.items.size() != after.items.size();
    if (reordered) notes.push_back({EVENT_OBJECT_REORDER, CHILDID_SELF});
    for (std::size_t j = 0; j < from.size(); ++j) {
        const TAccessibleItem& now = after.items[j];
        if (from[j] < 0) {
            notes.push_back({EVENT_OBJECT_SHOW, Id(j)});
        } else {
            const TAccessibleItem& was = before.items[static_cast<std::size_t>(from[j])];
            if (was.text != now.text) notes.push_back({EVENT_OBJECT_NAMECHANGE, Id(j)});
            if (was.bounds != now.bounds) notes.push_back({EVENT_OBJECT_LOCATIONCHANGE, Id(j)});
        }
    }
    return notes;
}
