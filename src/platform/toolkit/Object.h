// The root of every toolkit object, and the shape of an event handler: it takes
// the object that sent the event (the element clicked, or the window).
#pragma once
#include <functional>

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
