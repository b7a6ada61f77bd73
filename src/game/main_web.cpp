// The program's entry in a browser page: starts the game on the page's
// desktop and returns; the page's events drive it from then on.
#include "art/Pictures.h"
#include "game/app.h"
#include "platform/pictures/Icon.h"
#include "platform/web/WebDesktop.h"

#include <cstdio>
#include <exception>

namespace {

// The application icon MAINICON as pixels; a page without it still plays.
TWebIcon ApplicationIcon() {
    try {
        const TIcon icon(art::MainIcon());
        return {icon.Width(), icon.Height(), icon.RgbaPixels()};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: the application icon cannot be read: %s\n", e.what());
        return {};
    }
}

} // namespace

int main() {
    StartInPage(ApplicationIcon(), "passerive", CreatePasseriveForms);
    return 0;
}
