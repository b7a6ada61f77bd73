// The application object and the rules of the windows' lives.
//
//   request                 hidden window                  shown window
//   Show                    place (first time), show,      bring to front,
//                           bring to front, activate       activate
//   Hide                    nothing                        take off; the highest
//                                                          other shown window
//                                                          becomes active
//   close, main window      end the program                end the program
//   close, other window     nothing                        as Hide
#include "platform/toolkit/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

TApplication* Application = nullptr;

std::string TitleFromProgramPath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    path = path.substr(0, path.find('.'));
    std::string title(path);
    for (std::size_t i = 0; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        if (c < 0x80) title[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return title;
}

TPoint MainFormCenter(const TRect& main, int width, int height) {
    // C++ division truncates toward zero, as the rule wants.
    const int left = main.left + (main.width - width) / 2;
    const int top = main.top + (main.height - height) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

TApplication::TApplication(IDesktop& desktop, std::string_view programPath)
    : desktop_(desktop), title_(TitleFromProgramPath(programPath)), timers_(desktop.Clock()) {
}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearRef) {
    auto window = desktop_.CreateWindow(*this, *form);
    form->SetWindow(window.get());
    forms_.push_back({std::move(form), std::move(window), std::move(clearRef)});
}

bool TApplication::IsMain(const TFormWindow& w) const {
    return !forms_.empty() && forms_.front().window.get() == &w;
}

template <class F> void TApplication::Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
}

int TApplication::Run() {
    if (TForm* main = MainForm()) Guarded([main] { main->Show(); });
    while (!terminated_) {
        PresentAll();
        bool more = true;
        Guarded([&] { more = desktop_.ProcessNextEvent(timers_.NextDueMs()); });
        if (!more) break;
        if (!terminated_) Guarded([&] { timers_.RunDue(); });
    }
    DestroyForms();
    return 0;
}

void TApplication::ShowException(const std::exception& e) {
    if (!desktop_.ShowErrorBox(title_, e.what()))
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), e.what());
}

void TApplication::PresentAll() {
    for (auto& f : forms_)
        if (f.window && f.window->Shown()) f.window->Present();
}

void TApplication::DestroyForms() {
    for (auto& f : forms_)
        if (f.window && f.window->Shown()) f.window->SetShown(false);
    order_.clear();
    active_ = nullptr;
    while (!forms_.empty()) {
        OwnedForm last = std::move(forms_.back());
        forms_.pop_back();
        last.form->SetWindow(nullptr);
        last.window.reset();
        last.form.reset();
        if (last.clearRef) last.clearRef();
    }
}

void TApplication::PlaceAtFirstShowing(TFormWindow& w) {
    TForm& form = w.Form();
    if (form.position == TPosition::poMainFormCenter && !IsMain(w) && !forms_.empty()) {
        const TRect outer = w.OuterBounds();
        const TPoint p =
            MainFormCenter(forms_.front().window->OuterBounds(), outer.width, outer.height);
        w.MoveOuterTo(p.x, p.y);
    } else {
        w.MoveOuterTo(form.designLeft, form.designTop);
    }
}

void TApplication::RaiseInOrder(TFormWindow& w) {
    DropFromOrder(w);
    order_.push_back(&w);
}

void TApplication::DropFromOrder(TFormWindow& w) {
    std::erase(order_, &w);
}

void TApplication::ShowWindow(TFormWindow& w) {
    TForm& form = w.Form();
    if (!form.Visible()) {
        if (!w.placed) {
            w.placed = true;
            PlaceAtFirstShowing(w);
        }
        w.takenAlong = false;
        w.SetShown(true);
        form.SetVisibleFlag(true);
        form.InvalidateAll();
    }
    RaiseInOrder(w);
    w.BringToFront();
}

void TApplication::HideWindow(TFormWindow& w) {
    TForm& form = w.Form();
    if (!form.Visible()) return;
    const bool wasActive = active_ == &w;
    w.SetShown(false);
    w.takenAlong = false;
    form.SetVisibleFlag(false);
    DropFromOrder(w);
    if (!wasActive) return;
    WindowDeactivated(w);
    if (!order_.empty()) order_.back()->BringToFront();
}

void TApplication::CloseRequested(TFormWindow& w) {
    if (IsMain(w))
        Terminate();
    else
        HideWindow(w);
}

void TApplication::WindowActivated(TFormWindow& w) {
    if (active_ == &w) return;
    if (active_) WindowDeactivated(*active_);
    active_ = &w;
    if (w.Form().Visible()) RaiseInOrder(w);
    w.Form().Activate();
}

void TApplication::WindowDeactivated(TFormWindow& w) {
    if (active_ != &w) return;
    active_ = nullptr;
    w.Form().Deactivate();
}

void TApplication::WindowMinimised(TFormWindow& w) {
    if (!IsMain(w)) return;
    // The whole program goes to its task-bar button: the visible secondary
    // windows leave the screen with the main window but stay Visible.
    for (auto& f : forms_)
        if (f.window.get() != &w && f.form->Visible() && f.window->Shown()) {
            f.window->SetShown(false);
            f.window->takenAlong = true;
        }
}

void TApplication::WindowRestored(TFormWindow& w) {
    if (!IsMain(w)) return;
    for (auto& f : forms_)
        if (f.window->takenAlong) {
            f.window->takenAlong = false;
            f.window->SetShown(true);
            f.form->InvalidateAll();
        }
}
