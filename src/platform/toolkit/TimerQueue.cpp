// A small timer queue: the handful of timers this program has are searched in
// a vector, which keeps its room once it has grown.
#include "platform/toolkit/TimerQueue.h"

#include <algorithm>

TimerQueue::TimerId TimerQueue::Schedule(std::int64_t dueMs, std::function<void()> action) {
    const TimerId id = nextId_++;
    timers_.push_back({id, dueMs, std::move(action)});
    return id;
}

void TimerQueue::Cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

bool TimerQueue::Pending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

std::optional<std::int64_t> TimerQueue::NextDueMs() const {
    std::optional<std::int64_t> due;
    for (const Timer& t : timers_)
        if (!due || t.dueMs < *due) due = t.dueMs;
    return due;
}

void TimerQueue::RunDue() {
    for (;;) {
        const std::int64_t now = clock_.NowMs();
        // The earliest due timer; of equal ones, the first scheduled.
        auto earliest = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->dueMs <= now && (earliest == timers_.end() || it->dueMs < earliest->dueMs))
                earliest = it;
        if (earliest == timers_.end()) return;
        auto action = std::move(earliest->action);
        timers_.erase(earliest);
        action();
    }
}
