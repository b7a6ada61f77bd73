// The information window: the rules, the credits, and the way to the solution.
#pragma once
#include "platform/Form.h"

#include <string_view>

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);
    TNotifyEvent MethodAddress(std::string_view name);
};

extern TForm2* Form2;
