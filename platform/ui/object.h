#pragma once
// The root of everything a handler can be told about: the sender of an event.
#include <functional>

class TObject {
 public:
  virtual ~TObject() = default;
};

// A click handler bound to its form: Button1Click(TObject* Sender).
using TNotifyEvent = std::function<void(TObject* Sender)>;
