// Start-up in the order the windows depend on: Form1 first, so it becomes the
// main window, then Form2 and Form3 hidden; the loop then shows Form1.
#include "game/app.h"

#include "art/Pictures.h"
#include "game/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "platform/pictures/Icon.h"
#include "platform/toolkit/Application.h"

#include <cstdio>
#include <exception>

int RunPasserive(IWaitingDesktop& desktop, std::string_view programPath) {
    TApplication app(desktop, programPath);
    CreatePasseriveForms(app);
    return desktop.Run(app);
}

void CreatePasseriveForms(TApplication& app) {
    CreatePasseriveMainForm(app);
    CreatePasseriveOtherForms(app);
}

void CreatePasseriveMainForm(TApplication& app) {
    app.CreateForm(Form1);
}

void CreatePasseriveOtherForms(TApplication& app) {
    app.CreateForm(Form2);
    app.CreateForm(Form3);
}

TIconImage ApplicationIcon() {
    try {
        const TIcon icon(art::MainIcon());
        return {icon.Width(), icon.Height(), icon.RgbaPixels()};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "passerive: the application icon cannot be read: %s\n", e.what());
        return {};
    }
}
