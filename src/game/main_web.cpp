// The program's entry in a browser page: builds the application on the page's
// desktop, creates the windows and hands the application to the desktop to
// drive; the page's events run it from then on.
#include "game/app.h"
#include "platform/toolkit/Application.h"
#include "platform/web/WebDesktop.h"

#include <emscripten/eventloop.h>

#include <exception>
#include <memory>

namespace {

// The program lives as long as the page: the desktop is made once, and the
// application goes when closing the main window has ended it.
WebDesktop* Desktop = nullptr;
std::unique_ptr<TApplication> App;
int NextForm = 0;

// Start-up is a chain of browser tasks, one for each window and one for the
// first paint: the first call of each of the wasm's functions compiles it on
// the page's thread, and in one task the whole start kept the page from
// answering for a long while on a slow phone. No event reaches the
// application before Begin, and Begin comes after the last window.
void StartStep(void*) {
    if (NextForm < PasseriveFormCount) {
        try {
            CreatePasseriveForm(*App, NextForm++);
        } catch (const std::exception& e) {
            App->ShowException(e);
            return;
        }
        emscripten_set_timeout(StartStep, 0, nullptr);
        return;
    }
    Desktop->Begin(*App, [] { App.reset(); });
}

} // namespace

int main() {
    static WebDesktop desktop(ApplicationIcon());
    Desktop = &desktop;
    App = std::make_unique<TApplication>(desktop, "passerive");
    emscripten_set_timeout(StartStep, 0, nullptr);
    return 0;
}
