// The application object: the program's title, its main window (the first
// form created), the forms it owns, the timers of the user-interface thread and
// the event loop. It also holds the rules of the windows' lives: placement at
// the first showing, showing and hiding, close requests and minimising.
#pragma once
#include "platform/drawing/Rect.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/FormWindow.h"
#include "platform/toolkit/TimerQueue.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The title made from the program file's path: the name without its folder
// and without everything from its first dot on, its first letter in upper case
// and every later letter in lower case (ASCII letters only).
std::string TitleFromProgramPath(std::string_view path);

// Where a window of outer size `size` goes at its first showing when it is
// centred on the main window's outer bounds `main`: integer division toward
// zero, a negative left or top set to 0.
TPoint MainFormCenter(const TRect& main, int width, int height);

// The loop is made of steps, written here once and driven by every backend: a
// desktop that can wait runs them from its waits (WaitingDesktop.h), a browser
// page from its events and timeouts.
//
//   Start    once: shows the main window, then ends the step as Step does
//   Step     for each input event, and each wake-up when NextDueMs comes:
//            runs the input, then the timers that came due, then, unless the
//            program has ended, the desktop's paint of what changed
//   Finish   once a step has said the program ended: destroys the forms
class TApplication : public IFormHost, public IWindowHost {
  public:
    // The application becomes the program's `Application` until it goes.
    TApplication(IDesktop& desktop, std::string_view programPath);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const std::string& Title() const { return title_; }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }
    TimerQueue& Timers() { return timers_; }
    IDesktop& Desktop() const { return desktop_; }

    // Creates a form of class T (its constructor reads its definition and runs
    // its creation handler), gives it a hidden desktop window and the timers,
    // and sets `ref`, which is cleared again when the form is destroyed. The
    // first form created is the main window.
    template <class T> void CreateForm(T*& ref) {
        auto form = std::make_unique<T>(nullptr);
        ref = form.get();
        Adopt(std::move(form), [&ref] { ref = nullptr; });
    }

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // The loop's steps (above). Start and Step return false once the program
    // has ended; Finish returns the exit code. An error that escapes the input
    // or a timer is reported, and the loop goes on.
    bool Start();
    template <class F> bool Step(F&& input);
    int Finish();
    std::optional<std::int64_t> NextDueMs() const { return timers_.NextDueMs(); }
    // The parts of a step, for a desktop's paint and for tests that move the
    // clock themselves: the due timers, and the presenting of what changed in
    // the shown windows.
    void RunDueTimers();
    void PaintDirty();

    // Reports an error that escaped a handler in a message box titled with the
    // application title, or on standard error where no box can be shown.
    void ShowException(const std::exception& e);

    // What a form asks of its window.
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;

    // What the desktop reports of the player's doing.
    void CloseRequested(TFormWindow& w) override;
    void WindowActivated(TFormWindow& w) override;
    void WindowDeactivated(TFormWindow& w) override;
    void WindowMinimised(TFormWindow& w) override;
    void WindowRestored(TFormWindow& w) override;

    TFormWindow* ActiveWindow() const { return active_; }
    // The program's shown windows, bottom first, as far as it knows their order.
    const std::vector<TFormWindow*>& WindowOrder() const { return order_; }

  private:
    // A form, its window, and the window's placement state.
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::unique_ptr<TFormWindow> window;
        std::function<void()> clearRef;
        bool placed = false;     // the first-showing placement has been done
        bool takenAlong = false; // off the screen because the main window was minimised
    };
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearRef);
    OwnedForm& Owned(const TForm& form);
    OwnedForm& Owned(const TFormWindow& w);
    bool IsMain(const TFormWindow& w) const;
    void PlaceAtFirstShowing(TFormWindow& w);
    void RaiseInOrder(TFormWindow& w);
    void DropFromOrder(TFormWindow& w);
    void DestroyForms();
    // Runs `step`, reporting an error that escapes it; the loop goes on.
    template <class F> void Guarded(F&& step);
    // What follows a step's input: the due timers, then the paint unless the
    // program has ended. Returns false once it has.
    bool EndStep();

    IDesktop& desktop_;
    std::string title_;
    TimerQueue timers_;
    std::vector<OwnedForm> forms_;
    std::vector<TFormWindow*> order_;
    TFormWindow* active_ = nullptr;
    bool terminated_ = false;
};

// The one application object of the program, while it exists.
extern TApplication* Application;

template <class F> bool TApplication::Step(F&& input) {
    Guarded(input);
    return EndStep();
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
