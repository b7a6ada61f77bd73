// A small timer queue; the handful of timers this program has needs no heap.
#include "platform/toolkit/TimerQueue.h"

TTimerQueue::TimerId TTimerQueue::Schedule(std::int64_t dueMs, std::function<void()> action) {
    const TimerId id = nextId_++;
    timers_.emplace(id, Timer{dueMs, std::move(action)});
    return id;
}

void TTimerQueue::Cancel(TimerId id) { timers_.erase(id); }

std::optional<std::int64_t> TTimerQueue::NextDueMs() const {
    std::optional<std::int64_t> due;
    for (const auto& [id, t] : timers_)
        if (!due || t.dueMs < *due) due = t.dueMs;
    return due;
}

void TTimerQueue::RunDue() {
    for (;;) {
        const std::int64_t now = clock_.NowMs();
        auto earliest = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.dueMs <= now &&
                (earliest == timers_.end() || it->second.dueMs < earliest->second.dueMs))
                earliest = it;
        if (earliest == timers_.end()) return;
        auto action = std::move(earliest->second.action);
        timers_.erase(earliest);
        action();
    }
}
