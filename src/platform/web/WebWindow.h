// One form's window in the page: a frame element with our own title bar where
// the form has one, and a canvas that shows the form's pixels. The frame's
// sizes are ours, so the outer bounds are known before the first showing.
#pragma once
#include "platform/drawing/Surface.h"
#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/FormWindow.h"
#include "platform/toolkit/Input.h"
#include "platform/toolkit/WindowFrame.h"

#include <cstdint>
#include <optional>
#include <vector>

class WebDesktop;

// The buttons of a title bar.
struct WebTitleButtons {
    bool minimise = false;
    bool maximise = false;
    bool close = false;
};

class WebWindow : public TFormWindow {
  public:
    WebWindow(IWindowHost& host, TForm& form, WebDesktop& desktop, int index);
    ~WebWindow() override;

    TRect OuterBounds() const override;
    void MoveOuterTo(int left, int top) override;
    // The page's frames are our own, known before the first showing.
    bool FrameKnown() const override { return true; }
    void SetShown(bool shown) override;
    bool Shown() const override { return shown_; }
    void BringToFront() override;

    // The title bar's buttons.
    void Minimise();
    void RestoreFromMinimised();
    void ToggleMaximised();

    int Index() const { return index_; }
    const WebTitleButtons& TitleButtons() const { return buttons_; }
    void ShowActive(bool active);
    // Tells the page what the form now offers assistive technology, if that
    // changed since it was last told.
    void DescribeForAccessibility();

  protected:
    Surface& PaintTarget() override;
    void Upload(const TRegion& changed) override;
    void ShowPointer(TCursor shape) override;

  private:
    void Put(const TRect& r);
    // The frame's width across and down, both sides together.
    int FrameWidth() const { return frame_.left + frame_.right; }
    int FrameHeight() const { return frame_.top + frame_.bottom; }

    WebDesktop& desktop_;
    int index_;
    TFrameInsets frame_;
    WebTitleButtons buttons_;
    bool shown_ = false;
    bool minimised_ = false;
    bool maximised_ = false;
    TRect restoreBounds_;
    Surface pixels_;
    std::vector<std::uint8_t> rgba_;
    bool hand_ = false;
    // What the page was last told for assistive technology.
    std::optional<TAccessibleForm> described_;
};
