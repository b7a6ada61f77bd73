// A small window of our own toolkit for the end-to-end test of the error box:
// "&Compter" counts, "&Erreur" counts too and then raises an error, which the
// loop reports in its box. Each click says on standard output what it did.
#include "platform/sdl/SdlDesktop.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/FormDefinition.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

const TElementDecl Elements[] = {
    {.kind = TElementKind::Button,
     .name = "Button1",
     .left = 10,
     .top = 10,
     .width = 80,
     .height = 25,
     .onClick = "Count",
     .caption = "&Compter"},
    {.kind = TElementKind::Button,
     .name = "Button2",
     .left = 110,
     .top = 10,
     .width = 80,
     .height = 25,
     .onClick = "Fail",
     .caption = "&Erreur"},
};

const TFormDecl Definition = {
    .caption = "Sonde",
    .borderStyle = TFormBorderStyle::bsSingle,
    .borderIcons = {},
    .position = TPosition::poDesigned,
    .left = 40,
    .top = 40,
    // Large enough that the box, centred on it, leaves the buttons uncovered.
    .clientWidth = 640,
    .clientHeight = 400,
    .color = clBtnFace,
    .font = {},
    .autoScroll = false,
    .onCreate = nullptr,
    .onActivate = nullptr,
    .elements = Elements,
};

int count = 0;

class TProbeForm : public TForm {
  public:
    explicit TProbeForm(TComponent* owner) : TForm(owner) {
        ReadFormDefinition(*this, Definition, [](std::string_view name) -> TNotifyEvent {
            if (name == "Count") return [](TObject*) { Say("count " + std::to_string(++count)); };
            if (name == "Fail")
                return [](TObject*) {
                    Say("error at count " + std::to_string(++count));
                    throw std::runtime_error("Erreur de la sonde");
                };
            return {};
        });
    }

  private:
    static void Say(const std::string& what) {
        std::printf("%s\n", what.c_str());
        std::fflush(stdout);
    }
};

TProbeForm* Probe = nullptr;

} // namespace

int main(int /*argc*/, char** argv) {
    try {
        auto desktop = CreateSdlDesktop({});
        TApplication app(*desktop, argv[0]);
        app.CreateForm(Probe);
        return desktop->Run(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error_box_probe: %s\n", e.what());
        return 1;
    }
}
