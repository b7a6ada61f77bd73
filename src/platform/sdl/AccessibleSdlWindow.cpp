// Describes an SDL window for the accessibility bridge and turns a reader's
// action into a click, both on the game's thread.
#include "platform/sdl/AccessibleSdlWindow.h"

namespace {

// The index of the button that the description marks focused (the form's
// focused control, which Enter presses), or -1.
int FocusedIndex(const TAccessibleForm& described) {
    for (std::size_t i = 0; i < described.items.size(); ++i)
        if (described.items[i].focused) return static_cast<int>(i);
    return -1;
}

} // namespace

AccessibleWindow DescribeSdlWindow(const SdlWindow& window, bool mainWindow) {
    const TForm& form = window.Form();
    AccessibleWindow out{.id = window.Id(),
                         .mainWindow = mainWindow,
                         .shown = window.Shown(),
                         .active = window.Shown() && form.Active(),
                         .client = {},
                         .scale = window.Scale(),
                         .focused = -1,
                         .form = DescribeAccessibly(form)};
    SDL_GetWindowPosition(window.Handle(), &out.client.left, &out.client.top);
    SDL_GetWindowSize(window.Handle(), &out.client.width, &out.client.height);
    if (out.active) out.focused = FocusedIndex(out.form);
    return out;
}

void CarryOutAccessibleClick(SdlWindow& window, const AccessibleClick& click) {
    if (!window.Shown()) return;
    const TAccessibleForm now = DescribeAccessibly(window.Form());
    if (click.index < 0 || static_cast<std::size_t>(click.index) >= now.items.size()) return;
    const TAccessibleItem& item = now.items[static_cast<std::size_t>(click.index)];
    if (item.role == TAccessibleRole::Button && item.clickAt == click.clickAt)
        // At the middle of the game pixel, through the window's input door,
        // as the player's own click would.
        window.ClickAt({click.clickAt.x * window.Scale() + window.Scale() / 2,
                        click.clickAt.y * window.Scale() + window.Scale() / 2});
}
