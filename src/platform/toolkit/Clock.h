// The program's sense of time. Nothing above the backend asks the system for
// the time: it asks a clock, which tests replace with one they advance.
#pragma once
#include <cstdint>

class IClock {
  public:
    virtual ~IClock() = default;
    // Milliseconds on a monotonic scale with an arbitrary start.
    virtual std::int64_t NowMs() const = 0;
};
