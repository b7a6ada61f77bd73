// One-shot timers run on the user-interface thread. The event loop sleeps until
// the earliest one is due (or an event comes) and then runs the due ones, so a
// timer only decides when work is due; the work itself runs between events.
#pragma once
#include "platform/toolkit/Clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TimerQueue {
  public:
    using TimerId = std::uint64_t;

    explicit TimerQueue(const IClock& clock) : clock_(clock) {}
    const IClock& Clock() const { return clock_; }

    // Runs `action` once at `dueMs` or soon after. Returns an id to cancel it.
    TimerId Schedule(std::int64_t dueMs, std::function<void()> action);
    void Cancel(TimerId id);
    bool Pending(TimerId id) const;

    // When the earliest timer is due, if any is pending.
    std::optional<std::int64_t> NextDueMs() const;
    // Runs, in order of due time, every timer due by now, including those that
    // the actions schedule for a time already past.
    void RunDue();

  private:
    struct Timer {
        TimerId id;
        std::int64_t dueMs;
        std::function<void()> action;
    };
    const IClock& clock_;
    TimerId nextId_ = 1;
    // A handful at most, in order of scheduling: a vector whose room is kept
    // makes a timer that reschedules itself cost no allocation.
    std::vector<Timer> timers_;
};
