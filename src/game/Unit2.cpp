// The information window's handlers: each shows or hides one window and returns.
#include "game/Unit2.h"

#include "game/AccessibleNames.h"
#include "game/Unit2Form.h"
#include "game/Unit3.h"
#include "platform/toolkit/FormDefinition.h"
#include "platform/toolkit/PublishedMethods.h"

#include <array>

// The constructor reads Form2Definition, resolving its handler names to bound methods through
// MethodAddress, and then points the members at the elements by name.
TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form2Definition,
                       [this](std::string_view n) { return MethodAddress(n); });
    // Looks elements up by name, so the definition must have been read first.
    BindPublishedElements(*this);
    GiveAccessibleNames(*this);
}

TNotifyEvent TForm2::MethodAddress(std::string_view name) {
    static constexpr PublishedMethods<TForm2, 2> Published = {{
        {"Image1Click", &TForm2::Image1Click},
        {"Button1Click", &TForm2::Button1Click},
    }};
    return FindPublishedMethod(*this, Published, name);
}

void TForm2::Image1Click(TObject* /*Sender*/) {
    Hide();
}

void TForm2::Button1Click(TObject* /*Sender*/) {
    // Form3 is created after this window and is null until then.
    if (Form3) Form3->Show();
}
