// One form's window in the page: a frame element with our own title bar where
// the form has one, and a canvas that shows the form's pixels. The frame's
// sizes are ours, so the outer bounds are known before the first showing.
#pragma once
#include "platform/FormWindow.h"
#include "platform/Input.h"
#include "platform/Surface.h"

#include <cstdint>
#include <vector>

class WebDesktop;

// The frame around a client area: its width on each side, and the title bar's
// height within the top.
struct WebFrame {
    int border = 0;
    int title = 0;
};

class WebWindow : public TFormWindow {
  public:
    WebWindow(TApplication& app, TForm& form, WebDesktop& desktop, int index);
    ~WebWindow() override;

    static WebFrame FrameFor(TFormBorderStyle style);

    TRect OuterBounds() const override;
    void MoveOuterTo(int left, int top) override;
    void SetShown(bool shown) override;
    bool Shown() const override { return shown_; }
    void BringToFront() override;
    void Present() override;

    // The title bar's buttons.
    void Minimise();
    void RestoreFromMinimised();
    void ToggleMaximised();

    // Pointer and wheel input at client point (x, y) of the canvas.
    void MouseDown(TMouseButton button, int x, int y, bool doubleClick);
    void MouseMove(int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    void Wheel(int notches);

    int Index() const { return index_; }
    void ShowActive(bool active);

  private:
    void UpdateCursor(int x, int y);
    void Put(const TRect& r);

    WebDesktop& desktop_;
    int index_;
    WebFrame frame_;
    bool shown_ = false;
    bool minimised_ = false;
    bool maximised_ = false;
    TRect restoreBounds_;
    Surface pixels_;
    std::vector<std::uint8_t> rgba_;
    bool hand_ = false;
};
