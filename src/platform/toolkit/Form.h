// The form: a window's client area with its elements in creation order. It
// owns the elements, delivers pointer and keyboard events to them, keeps track
// of what needs repainting and paints itself into a Surface.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Surface.h"
#include "platform/toolkit/Component.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Input.h"
#include "platform/toolkit/ScrollBar.h"

#include <memory>
#include <string>
#include <vector>

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };
enum class TPosition { poDesigned, poMainFormCenter };
struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

class TimerQueue;

// Who decides what showing and hiding a form means: the application, once it
// has adopted the form and given it a desktop window. A form without a host is
// shown and hidden in memory only.
class IFormHost {
  public:
    virtual ~IFormHost() = default;
    // Places the form's window at its first showing, puts it on the screen,
    // raises and activates it.
    virtual void ShowForm(TForm& form) = 0;
    virtual void HideForm(TForm& form) = 0;
};

class TForm : public TComponent {
  public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    // Window settings.
    std::string caption;
    TFormBorderStyle borderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons;
    TPosition position = TPosition::poDesigned;
    int designLeft = 0; // outer position stored with the window
    int designTop = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool autoScroll = false;
    TFont font;

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;

    // Showing and hiding; the window never goes away before the program ends.
    bool Visible() const { return visible_; }
    void Show();
    void Hide();
    // The application adopts the form: it hosts its showing and hiding, and
    // lends it the timers of the user-interface thread (nullptr when it lets
    // the form go).
    void SetHost(IFormHost* host, TimerQueue* timers);
    // Whether the desktop has made the form's window.
    bool HandleAllocated() const { return host_ != nullptr; }
    // The user-interface thread's timers, once the form is adopted.
    TimerQueue* Timers() const { return timers_; }
    // Called by the window side when the visibility really changed.
    void SetVisibleFlag(bool visible) { visible_ = visible; }
    // The window became (or stopped being) the program's active window: the
    // focus goes to the first control that takes it, and OnActivate runs.
    virtual void Activate();
    virtual void Deactivate();
    bool Active() const { return active_; }

    // The control with the keyboard focus, or nullptr. Clicks on drawn
    // elements leave it where it is.
    TControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TControl* control);

    // The real client area, which may differ from the designed one when the
    // player resizes the window; input and painting below are in these
    // window-client pixels.
    int WindowWidth() const { return windowWidth_ > 0 ? windowWidth_ : clientWidth; }
    int WindowHeight() const { return windowHeight_ > 0 ? windowHeight_ : clientHeight; }
    virtual void SetWindowSize(int width, int height);

    // The elements, in creation order.
    const std::vector<TControl*>& Controls() const { return controls_; }
    template <class T> T& CreateControl(const std::string& name) {
        auto control = std::make_unique<T>(*this);
        control->SetName(name);
        T& ref = Adopt(std::move(control));
        controls_.push_back(&ref);
        return ref;
    }

    // The element a click at client point (x, y) would reach: the topmost
    // visible, enabled one there (windowed controls above drawn ones), or
    // nullptr for the bare window. Client points are the elements' own
    // coordinates, which scrolling does not change.
    TControl* ControlAtPoint(int x, int y) const;

    // Everything below takes window pixels: the real client area, whose top
    // left shows client point (ScrollPos().x, ScrollPos().y).
    // The pointer shape over window point (x, y).
    TCursor PointerShapeAt(int x, int y) const;

    // Pointer input. `doubleClick` marks the second press of a double-click.
    void MouseDown(TMouseButton button, int x, int y, bool doubleClick = false);
    void MouseMove(int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    // The wheel turned by `notches` (positive away from the player).
    virtual void MouseWheel(int notches);
    // Keyboard input for the focused control and the access keys.
    virtual void KeyDown(int key, TShiftState shift);
    virtual void KeyUp(int key, TShiftState shift);

    // Automatic scrolling: the client point at the window's top left, the
    // scroll bars, and the client point under window point (x, y).
    TPoint ScrollPos() const {
        EnsureLayout();
        return {hScroll_.Position(), vScroll_.Position()};
    }
    void ScrollTo(int x, int y);
    const TScrollBar& HorzScrollBar() const {
        EnsureLayout();
        return hScroll_;
    }
    const TScrollBar& VertScrollBar() const {
        EnsureLayout();
        return vScroll_;
    }
    TPoint ClientPoint(int x, int y) const { return {x + ScrollPos().x, y + ScrollPos().y}; }
    // The part of the window that shows the client (without the scroll bars).
    TRect ViewRect() const {
        EnsureLayout();
        return view_;
    }

    // Repainting: what needs it (in window pixels), and the painting itself.
    // Invalidate takes client pixels.
    void Invalidate(const TRect& r);
    void InvalidateAll();
    const TRegion& DirtyRegion() const {
        EnsureLayout();
        return dirty_;
    }
    // The smallest rectangle holding all that needs repainting.
    TRect DirtyRect() const { return DirtyRegion().Bounds(); }
    void ClearDirty() {
        EnsureLayout();
        dirty_.Clear();
    }
    // Repaints `area` of the window into `surface`: the window colour first,
    // then every visible element meeting it in creation order, each clipped to
    // its own rectangle, windowed controls last, and then the scroll bars.
    virtual void PaintTo(Surface& surface, const TRect& area) const;
    // What a window does at each presenting: repaints what needs it into
    // `surface`, the window's pixels, and clears it. Returns the region
    // painted, empty when nothing was.
    TRegion RepaintInto(Surface& surface);

  private:
    TColor color_ = clBtnFace;
    IFormHost* host_ = nullptr;
    TimerQueue* timers_ = nullptr;
    bool visible_ = false;
    bool active_ = false;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    std::vector<TControl*> controls_;
    TControl* activeControl_ = nullptr;
    mutable TRegion dirty_;
    // Automatic scrolling: the bars, the view they leave, and the bar that
    // holds the mouse while its button is down.
    // The bars are laid out lazily: a change only marks the layout stale, and
    // it is worked out again before the next hit test, scroll or paint.
    void EnsureLayout() const {
        if (layoutStale_) LayoutScrollBars();
    }
    void LayoutScrollBars() const;
    void PaintScrollBars(Surface& surface) const;
    TScrollBar* ScrollBarAt(int x, int y);
    mutable bool layoutStale_ = true;
    mutable TScrollBar hScroll_{TScrollBarKind::sbHorizontal};
    mutable TScrollBar vScroll_{TScrollBarKind::sbVertical};
    mutable TRect view_;
    mutable TScrollBar* scrollCapture_ = nullptr;
    // The element that took the last left press, while the button is held.
    TControl* pressed_ = nullptr;
    bool pressActive_ = false;
};
