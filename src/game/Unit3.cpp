// The solution window's handlers.
#include "game/Unit3.h"

#include "game/Unit3Form.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form3Definition, [this](std::string_view n) { return MethodAddress(n); });
}

TNotifyEvent TForm3::MethodAddress(std::string_view /*name*/) { return {}; }
