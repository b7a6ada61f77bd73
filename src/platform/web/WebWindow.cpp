// A form's window in the page. The form paints into our own surface; only the
// part that changed goes to the canvas, as R, G, B, A bytes.
#include "platform/web/WebWindow.h"

#include "platform/web/WebDesktop.h"
#include "platform/web/WebPage.h"

#include <algorithm>
#include <string>

namespace {

int Flag(bool b) {
    return b ? 1 : 0;
}

// One item of the description the page reads (WebPage.h).
std::string AccessibleFields(const TAccessibleItem& item) {
    static constexpr char Roles[] = {'B', 'P', 'T'};
    std::string out(1, Roles[static_cast<int>(item.role)]);
    for (int n : {item.bounds.left, item.bounds.top, item.bounds.width, item.bounds.height,
                  item.clickAt.x, item.clickAt.y, Flag(item.announced), Flag(item.focused)})
        out += '\x1F' + std::to_string(n);
    return out + '\x1F' + item.text;
}

// The window's name in the page, which is its canvas's id: the form's name, or
// for a form created without one, the name the designer gives the k-th form.
std::string NameInPage(const TForm& form, int index) {
    return form.Name().empty() ? "Form" + std::to_string(index + 1) : form.Name();
}

} // namespace

WebWindow::WebWindow(IWindowHost& host, TForm& form, WebDesktop& desktop, int index)
    : TFormWindow(host, form), desktop_(desktop), index_(index),
      frame_(ClassicFrame(form.borderStyle)) {
    // The page draws a frame as wide on every side, the title bar within the
    // top.
    const int border = frame_.left;
    const int title = frame_.top - border;
    const bool titled = title > 0;
    const TBorderIcons& icons = form.borderIcons;
    buttons_ = {.minimise = titled && icons.systemMenu && icons.minimize,
                .maximise = titled && icons.systemMenu && icons.maximize,
                .close = titled && icons.systemMenu};
    const std::string name = NameInPage(form, index);
    passerive_page_window(index, name.data(), static_cast<int>(name.size()), form.caption.data(),
                          static_cast<int>(form.caption.size()), border, title, form.WindowWidth(),
                          form.WindowHeight(), Flag(buttons_.minimise), Flag(buttons_.maximise),
                          Flag(buttons_.close));
    passerive_page_place(index, form.designLeft, form.designTop);
    pixels_.Resize(form.WindowWidth(), form.WindowHeight(), form.Color());
}

WebWindow::~WebWindow() {
    desktop_.WindowGone(this);
}

TRect WebWindow::OuterBounds() const {
    return {passerive_page_left(index_), passerive_page_top(index_),
            FrameWidth() + Form().WindowWidth(), FrameHeight() + Form().WindowHeight()};
}

void WebWindow::MoveOuterTo(int left, int top) {
    passerive_page_place(index_, left, top);
}

void WebWindow::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    passerive_page_show(index_, Flag(shown));
    // The canvas may have missed changes while hidden: show it whole.
    if (shown) Form().InvalidateAll();
}

void WebWindow::BringToFront() {
    if (!shown_) return;
    passerive_page_raise(index_);
    Host().WindowActivated(*this);
}

void WebWindow::ShowActive(bool active) {
    passerive_page_active(index_, Flag(active));
}

void WebWindow::DescribeForAccessibility() {
    TAccessibleForm now = DescribeAccessibly(Form());
    if (described_ == now) return;
    std::string text = now.title;
    for (const TAccessibleItem& item : now.items)
        text += '\x1E' + AccessibleFields(item);
    passerive_page_accessible(index_, text.data(), static_cast<int>(text.size()));
    described_ = std::move(now);
}

void WebWindow::Minimise() {
    if (minimised_ || !shown_) return;
    minimised_ = true;
    passerive_page_minimised(index_, 1);
    Host().WindowDeactivated(*this);
    Host().WindowMinimised(*this);
}

void WebWindow::RestoreFromMinimised() {
    if (!minimised_) return;
    minimised_ = false;
    passerive_page_minimised(index_, 0);
    Host().WindowRestored(*this);
    BringToFront();
}

// Maximised, the window fills the page's visible area; the client area takes
// what the frame leaves, scroll bars and all, and comes back afterwards.
void WebWindow::ToggleMaximised() {
    TForm& form = Form();
    if (!maximised_) {
        restoreBounds_ = OuterBounds();
        maximised_ = true;
        const int width = passerive_page_area_width() - FrameWidth();
        const int height = passerive_page_area_height() - FrameHeight();
        MoveOuterTo(0, 0);
        form.SetWindowSize(std::max(width, 1), std::max(height, 1));
    } else {
        maximised_ = false;
        MoveOuterTo(restoreBounds_.left, restoreBounds_.top);
        form.SetWindowSize(restoreBounds_.width - FrameWidth(),
                           restoreBounds_.height - FrameHeight());
    }
    passerive_page_set_maximised(index_, Flag(maximised_));
    BringToFront();
}

Surface& WebWindow::PaintTarget() {
    TForm& form = Form();
    if (pixels_.Width() != form.WindowWidth() || pixels_.Height() != form.WindowHeight()) {
        pixels_.Resize(form.WindowWidth(), form.WindowHeight(), form.Color());
        passerive_page_resize(index_, pixels_.Width(), pixels_.Height());
        form.InvalidateAll();
    }
    return pixels_;
}

void WebWindow::Upload(const TRegion& changed) {
    for (const TRect& r : changed.Rects())
        Put(r);
}

// Our pixels are 0x00RRGGBB words; the canvas takes R, G, B, A bytes.
void WebWindow::Put(const TRect& r) {
    rgba_.resize(static_cast<std::size_t>(r.width) * r.height * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = r.top; y < r.top + r.height; ++y) {
        const std::uint32_t* row = pixels_.Row(y) + r.left;
        for (int x = 0; x < r.width; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(row[x] >> 16);
            out[1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[2] = static_cast<std::uint8_t>(row[x]);
            out[3] = 0xFF;
        }
    }
    passerive_page_put(index_, rgba_.data(), r.left, r.top, r.width, r.height);
}

void WebWindow::ShowPointer(TCursor shape) {
    const bool hand = shape == TCursor::crHandPoint;
    if (hand == hand_) return;
    hand_ = hand;
    passerive_page_pointer_shape(index_, Flag(hand));
}
