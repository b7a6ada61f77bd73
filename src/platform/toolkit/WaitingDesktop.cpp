// The loop of a desktop that can wait: each wait's event is the input of one
// step of the application.
#include "platform/toolkit/WaitingDesktop.h"

#include "platform/toolkit/Application.h"

int IWaitingDesktop::Run(TApplication& app) {
    bool running = app.Start();
    while (running && WaitForEvent(app.NextDueMs()))
        running = app.Step([this] { HandleEvent(); });
    return app.Finish();
}
