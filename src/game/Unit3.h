// The solution window, which plays the solution in a loop.
#pragma once
#include "platform/Form.h"

#include <string_view>

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);
    TNotifyEvent MethodAddress(std::string_view name);
};

extern TForm3* Form3;
