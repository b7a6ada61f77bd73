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
//   minimise, main window   stays hidden                   taken off along with it
//
// A window taken off the screen loses the activation here, whatever its
// desktop reports of it: the backends only put windows on and off the screen.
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
    Application = this;
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this) Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearRef) {
    auto window = desktop_.CreateWindow(*this, *form);
    form->SetHost(this, &timers_);
    forms_.push_back({std::move(form), std::move(window), std::move(clearRef)});
}

TApplication::OwnedForm& TApplication::Owned(const TForm& form) {
    for (auto& f : forms_)
        if (f.form.get() == &form) return f;
    throw std::logic_error("a form that the application does not own");
}

TApplication::OwnedForm& TApplication::Owned(const TFormWindow& w) {
    return Owned(w.Form());
}

bool TApplication::IsMain(const TFormWindow& w) const {
    return !forms_.empty() && forms_.front().window.get() == &w;
}

bool TApplication::Start() {
    return Step([this] {
        if (TForm* main = MainForm()) main->Show();
    });
}

bool TApplication::EndStep() {
    RunDueTimers();
    if (terminated_) return false;
    desktop_.Paint(*this);
    return true;
}

void TApplication::RunDueTimers() {
    if (!terminated_) Guarded([&] { timers_.RunDue(); });
}

void TApplication::PaintDirty() {
    for (auto& f : forms_)
        if (f.window && f.window->Shown()) f.window->Present();
}

int TApplication::Finish() {
    DestroyForms();
    return 0;
}

void TApplication::ShowException(const std::exception& e) {
    if (!desktop_.ShowErrorBox(title_, e.what()))
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), e.what());
}

void TApplication::DestroyForms() {
    for (auto& f : forms_)
        if (f.window && f.window->Shown()) f.window->SetShown(false);
    order_.clear();
    active_ = nullptr;
    while (!forms_.empty()) {
        OwnedForm last = std::move(forms_.back());
        forms_.pop_back();
        last.form->SetHost(nullptr, nullptr);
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

void TApplication::ShowForm(TForm& form) {
    OwnedForm& owned = Owned(form);
    TFormWindow& w = *owned.window;
    if (!form.Visible()) {
        // A desktop that learns the size of the window's frame only once the
        // window is on the screen gets it placed again then.
        const bool firstShowing = !owned.placed;
        const bool placedBlind = firstShowing && !w.FrameKnown();
        if (firstShowing) {
            owned.placed = true;
            PlaceAtFirstShowing(w);
        }
        owned.takenAlong = false;
        w.SetShown(true);
        if (placedBlind && w.FrameKnown()) PlaceAtFirstShowing(w);
        form.SetVisibleFlag(true);
        form.InvalidateAll();
    }
    RaiseInOrder(w);
    w.BringToFront();
}

void TApplication::HideForm(TForm& form) {
    if (!form.Visible()) return;
    OwnedForm& owned = Owned(form);
    TFormWindow& w = *owned.window;
    const bool wasActive = active_ == &w;
    w.SetShown(false);
    owned.takenAlong = false;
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
        HideForm(w.Form());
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
            WindowDeactivated(*f.window);
            f.window->SetShown(false);
            f.takenAlong = true;
        }
}

void TApplication::WindowRestored(TFormWindow& w) {
    if (!IsMain(w)) return;
    for (auto& f : forms_)
        if (f.takenAlong) {
            f.takenAlong = false;
            f.window->SetShown(true);
            f.form->InvalidateAll();
        }
}
