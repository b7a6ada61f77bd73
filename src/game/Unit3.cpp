// The solution window's handlers: activation starts the animation, the exit
// icon stops it on the last frame and hides the window.
#include "game/Unit3.h"

#include "game/AccessibleNames.h"
#include "game/Unit3Form.h"
#include "platform/toolkit/FormDefinition.h"
#include "platform/toolkit/PublishedMethods.h"

#include <array>

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form3Definition,
                       [this](std::string_view n) { return MethodAddress(n); });
    BindPublishedElements(*this);
    GiveAccessibleNames(*this);
}

TNotifyEvent TForm3::MethodAddress(std::string_view name) {
    static constexpr PublishedMethods<TForm3, 2> Published = {{
        {"FormActivate", &TForm3::FormActivate},
        {"Image1Click", &TForm3::Image1Click},
    }};
    return FindPublishedMethod(*this, Published, name);
}

void TForm3::FormActivate(TObject* /*Sender*/) {
    RxGIFAnimator1->SetAnimate(true);
}

void TForm3::Image1Click(TObject* /*Sender*/) {
    // Stopped on the last frame, the won game, so that the next showing starts
    // over at frame 0.
    RxGIFAnimator1->SetFrameIndex(RxGIFAnimator1->FrameCount() - 1);
    RxGIFAnimator1->SetAnimate(false);
    Hide();
}
