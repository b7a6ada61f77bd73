// The program's entry in a browser page: builds the application on the page's
// desktop, creates the main window and hands the application to the desktop
// to drive, with the two hidden windows to make once the main window is on
// its way to the screen; the page's events run it from then on.
#include "game/app.h"
#include "platform/toolkit/Application.h"
#include "platform/web/WebDesktop.h"

#include <exception>
#include <memory>

int main() {
    // The program lives as long as the page: the desktop is made once, and the
    // application goes when closing the main window has ended it.
    static WebDesktop desktop;
    static std::unique_ptr<TApplication> app;
    app = std::make_unique<TApplication>(desktop, "passerive");
    try {
        CreatePasseriveMainForm(*app);
    } catch (const std::exception& e) {
        app->ShowException(e);
        return 0;
    }
    desktop.Begin(
        *app, [] { app.reset(); }, [] { CreatePasseriveOtherForms(*app); });
    return 0;
}
