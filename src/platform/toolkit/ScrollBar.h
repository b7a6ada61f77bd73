// One classic scroll bar of a form: where its arrows, track and thumb lie, how
// it is drawn, and what the mouse does to it. The form decides whether a bar is
// needed and owns the scroll position; the bar turns presses and drags into
// new positions.
#pragma once
#include "platform/drawing/Rect.h"

class Surface;

enum class TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar {
  public:
    // Thickness of a bar and length of its arrow buttons, in pixels.
    static constexpr int Thickness = 16;
    // How far an arrow moves the view.
    static constexpr int LineStep = 8;

    explicit TScrollBar(TScrollBarKind kind) : kind_(kind) {}

    // Places the bar at `bounds` (window pixels; empty when the bar is not
    // needed) for content `range` pixels long seen through a view `page` long,
    // and clamps the position to what that allows.
    void SetGeometry(const TRect& bounds, int range, int page);
    bool Visible() const { return !bounds_.IsEmpty(); }
    const TRect& Bounds() const { return bounds_; }

    int Position() const { return position_; }
    int MaxPosition() const { return range_ > page_ ? range_ - page_ : 0; }
    // Sets the position, clamped; true when it changed.
    bool SetPosition(int position);

    // Mouse on the bar, in window pixels. Each returns true when the position
    // changed. A press on an arrow moves a line, on the track a page, and on
    // the thumb starts a drag that follows the pointer until the release.
    bool MouseDown(int x, int y);
    bool MouseMove(int x, int y);
    void MouseUp();
    bool Held() const { return held_ != Part::None; }

    void Paint(Surface& surface) const;

  private:
    enum class Part { None, LessArrow, MoreArrow, LessTrack, MoreTrack, Thumb };

    // Lengths along the bar's axis.
    int Length() const {
        return kind_ == TScrollBarKind::sbHorizontal ? bounds_.width : bounds_.height;
    }
    int ArrowLength() const { return Length() >= 2 * Thickness ? Thickness : Length() / 2; }
    int TrackLength() const { return Length() - 2 * ArrowLength(); }
    int ThumbLength() const;
    // Offset of the thumb from the start of the track.
    int ThumbOffset() const;
    bool HasThumb() const;
    // The rectangle of a stretch of the bar, `from` pixels along it, `length` long.
    TRect Span(int from, int length) const;
    int Along(int x, int y) const;
    Part PartAt(int x, int y) const;

    TScrollBarKind kind_;
    TRect bounds_;
    int range_ = 0;
    int page_ = 0;
    int position_ = 0;
    Part held_ = Part::None;
    int dragGrip_ = 0; // where along the thumb the pointer took it
};
