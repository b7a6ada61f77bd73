// The solution window, which plays the solution in a loop under a heading and
// the exit icon.
#pragma once
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/RxGIFAnimator.h"

#include <string_view>

class TForm3 : public TForm {
  public:
    explicit TForm3(TComponent* owner);

    // Published elements, in declaration order.
    TRxGIFAnimator* RxGIFAnimator1;
    TLabel* Label1;
    TImage* Image1;

    // Methods, in declaration order.
    void FormActivate(TObject* Sender);
    void Image1Click(TObject* Sender);

    // The published event handler called `name`, bound to this window.
    TNotifyEvent MethodAddress(std::string_view name);
};

extern TForm3* Form3;
