// The information window's handlers.
#include "game/Unit2.h"

#include "game/Unit2Form.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form2Definition, [this](std::string_view n) { return MethodAddress(n); });
}

TNotifyEvent TForm2::MethodAddress(std::string_view /*name*/) { return {}; }
