// The solution window's handlers: activation starts the animation, the exit
// icon stops it on the last frame and hides the window.
#include "game/Unit3.h"

#include "game/Unit3Form.h"
#include "platform/toolkit/FormDefinition.h"

#include <array>
#include <utility>

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form3Definition,
                       [this](std::string_view n) { return MethodAddress(n); });
    BindPublishedElements(*this);
}

TNotifyEvent TForm3::MethodAddress(std::string_view name) {
    using Handler = void (TForm3::*)(TObject*);
    static constexpr std::array<std::pair<std::string_view, Handler>, 2> Published = {{
        {"FormActivate", &TForm3::FormActivate},
        {"Image1Click", &TForm3::Image1Click},
    }};
    for (const auto& [n, handler] : Published)
        if (n == name) return [this, handler](TObject* sender) { (this->*handler)(sender); };
    return {};
}

void TForm3::FormActivate(TObject* /*Sender*/) {
    RxGIFAnimator1->SetAnimate(true);
}

void TForm3::Image1Click(TObject* /*Sender*/) {
    // Stopped on the won game, so that the next showing starts over at frame 0.
    RxGIFAnimator1->SetFrameIndex(12);
    RxGIFAnimator1->SetAnimate(false);
    Hide();
}
