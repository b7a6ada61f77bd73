// A desktop that can wait for its next event (the SDL one, the in-memory one),
// and the loop it runs: wait, then the application's step, until the program
// ends. A browser page cannot wait; it drives the same steps from its events.
#pragma once
#include "platform/toolkit/Desktop.h"

#include <cstdint>
#include <optional>

class IWaitingDesktop : public IDesktop {
  public:
    // Runs `app`, made on this desktop with its forms created: shows the main
    // window, then waits for one event at a time and runs the application's
    // step with it (or with none, when a timer's time came), until the program
    // is told to end or no event can come again; then destroys the forms.
    // Returns the exit code.
    int Run(TApplication& app);

  protected:
    // Waits until an event comes or the clock reaches `deadlineMs` (forever
    // without one), and keeps the event that came, if one did. Returns false
    // when no event can ever come again, which only a scripted desktop knows.
    virtual bool WaitForEvent(std::optional<std::int64_t> deadlineMs) = 0;
    // Hands the event that the last wait kept, if any, to what it is for.
    virtual void HandleEvent() = 0;
};
