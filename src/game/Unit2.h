// The information window: the rules, the credits, and the way to the solution.
#pragma once
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Label.h"

#include <string_view>

class TForm2 : public TForm {
  public:
    explicit TForm2(TComponent* owner);

    // Published elements, in declaration order.
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TButton* Button1;

    // Methods, in declaration order.
    void Image1Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The published event handler called `name`, bound to this window.
    TNotifyEvent MethodAddress(std::string_view name);
};

extern TForm2* Form2;
