// A clock that moves only when a test advances it.
#pragma once
#include "platform/toolkit/Clock.h"

class ManualClock : public IClock {
  public:
    std::int64_t NowMs() const override { return nowMs_; }
    void Advance(std::int64_t ms) { nowMs_ += ms; }
    void Set(std::int64_t ms) { nowMs_ = ms; }

  private:
    std::int64_t nowMs_ = 0;
};
