// What every system's bridge shares: the event that carries a reader's click
// to the game's thread, and the rule of which texts are said after a step.
#include "platform/sdl/AccessibilityBridge.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

// SDL's number for our event, or 0 before it is registered (or where SDL has
// none left): clicks are then not posted.
std::atomic<Uint32> clickEventType{0};

} // namespace

void RegisterAccessibleClickEvent() {
    const Uint32 type = SDL_RegisterEvents(1);
    if (type != static_cast<Uint32>(-1)) clickEventType = type;
}

void PostAccessibleClick(std::uint32_t id, int index, TPoint clickAt) {
    const Uint32 type = clickEventType;
    if (type == 0) return;
    SDL_Event e{};
    e.user.type = type;
    e.user.windowID = id;
    e.user.code = index;
    // The point travels in the two pointers' bits: nothing to free if the
    // event is never taken from the queue.
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::intptr_t>(clickAt.x));
    e.user.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(clickAt.y));
    SDL_PushEvent(&e);
}

// A click for no window, which the desktop drops: its only effect is the step.
void PostAccessibleWake() {
    PostAccessibleClick(0, -1, {});
}

bool ReadAccessibleClick(const SDL_Event& e, AccessibleClick& click) {
    const Uint32 type = clickEventType;
    if (type == 0 || e.type != type) return false;
    click.id = e.user.windowID;
    click.index = e.user.code;
    click.clickAt = {static_cast<int>(reinterpret_cast<std::intptr_t>(e.user.data1)),
                     static_cast<int>(reinterpret_cast<std::intptr_t>(e.user.data2))};
    return true;
}

std::vector<std::string> NewAnnouncements(const TAccessibleForm& before,
                                          const TAccessibleForm& now) {
    std::vector<std::string> said;
    for (const TAccessibleItem& item : before.items)
        if (item.announced) said.push_back(item.text);
    std::vector<std::string> news;
    for (const TAccessibleItem& item : now.items)
        if (item.announced && std::ranges::find(said, item.text) == said.end())
            news.push_back(item.text);
    return news;
}
