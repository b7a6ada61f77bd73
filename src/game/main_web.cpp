// The program's entry in a browser page: starts the game on the page's
// desktop and returns; the page's events drive it from then on.
#include "game/app.h"
#include "platform/web/WebDesktop.h"

#include <utility>

namespace {

TWebIcon WebIconFrom(TApplicationIcon icon) {
    return {icon.width, icon.height, std::move(icon.rgba)};
}

} // namespace

int main() {
    StartInPage(WebIconFrom(ApplicationIcon()), "passerive", CreatePasseriveForms);
    return 0;
}
