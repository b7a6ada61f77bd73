// The information window's handlers: each shows or hides one window and returns.
#include "game/Unit2.h"

#include "game/Unit2Form.h"
#include "game/Unit3.h"
#include "platform/toolkit/FormDefinition.h"

#include <array>
#include <utility>

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form2Definition,
                       [this](std::string_view n) { return MethodAddress(n); });
    BindPublishedElements(*this);
}

TNotifyEvent TForm2::MethodAddress(std::string_view name) {
    using Handler = void (TForm2::*)(TObject*);
    static constexpr std::array<std::pair<std::string_view, Handler>, 2> Published = {{
        {"Image1Click", &TForm2::Image1Click},
        {"Button1Click", &TForm2::Button1Click},
    }};
    for (const auto& [n, handler] : Published)
        if (n == name) return [this, handler](TObject* sender) { (this->*handler)(sender); };
    return {};
}

void TForm2::Image1Click(TObject* /*Sender*/) {
    Hide();
}

void TForm2::Button1Click(TObject* /*Sender*/) {
    if (Form3) Form3->Show();
}
