// Geometry, painting and mouse handling of a classic scroll bar.
//
//   press on        effect
//   an arrow        one line (8 pixels) towards that end
//   the track       one page (the view's length) towards the pointer
//   the thumb       the view follows the thumb until the release
#include "platform/toolkit/ScrollBar.h"

#include "platform/drawing/Bevel.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Surface.h"

#include <algorithm>

void TScrollBar::SetGeometry(const TRect& bounds, int range, int page) {
    bounds_ = bounds;
    // A negative range or page counts as 0, which keeps MaxPosition from going below 0.
    range_ = std::max(0, range);
    page_ = std::max(0, page);
    // A bar that disappears lets go of its held part; otherwise MouseMove could go on dragging a
    // thumb that is no longer there.
    if (!Visible()) held_ = Part::None;
    // Must come after the new range and page are stored, since the clamp reads both through
    // MaxPosition.
    SetPosition(position_);
}

bool TScrollBar::SetPosition(int position) {
    position = std::clamp(position, 0, MaxPosition());
    if (position == position_) return false;
    position_ = position;
    return true;
}

bool TScrollBar::HasThumb() const {
    // The thumb has a minimum length, so a short track may not hold it: a bar of 36 pixels has a
    // track of 4, less than the 8 a thumb needs.
    return MaxPosition() > 0 && TrackLength() >= ThumbLength() && TrackLength() > 0;
}

int TScrollBar::ThumbLength() const {
    if (range_ <= 0) return 0;
    // The thumb takes the share of the track that the page takes of the range: with a track of
    // 168, a page of 200 and a range of 800 it is 42. The product is formed in 64 bits so that it
    // cannot overflow.
    const long long proportional = static_cast<long long>(TrackLength()) * page_ / range_;
    return std::max(8, static_cast<int>(proportional));
}

int TScrollBar::ThumbOffset() const {
    const int travel = TrackLength() - ThumbLength();
    if (MaxPosition() <= 0 || travel <= 0) return 0;
    // Position 0 gives 0 and MaxPosition gives the whole travel, so the thumb touches the far
    // arrow at the end. With a travel of 126, position 300 of 600 gives 63.
    return static_cast<int>(static_cast<long long>(travel) * position_ / MaxPosition());
}

TRect TScrollBar::Span(int from, int length) const {
    if (kind_ == TScrollBarKind::sbHorizontal)
        return {bounds_.left + from, bounds_.top, length, bounds_.height};
    return {bounds_.left, bounds_.top + from, bounds_.width, length};
}

int TScrollBar::Along(int x, int y) const {
    return kind_ == TScrollBarKind::sbHorizontal ? x - bounds_.left : y - bounds_.top;
}

TScrollBar::Part TScrollBar::PartAt(int x, int y) const {
    if (!bounds_.Contains(x, y)) return Part::None;
    const int a = Along(x, y);
    if (a < ArrowLength()) return Part::LessArrow;
    if (a >= Length() - ArrowLength()) return Part::MoreArrow;
    // Tested after the arrows, which therefore still scroll a bar whose track is too short for a
    // thumb.
    if (!HasThumb()) return Part::None;
    const int thumb = ArrowLength() + ThumbOffset();
    if (a < thumb) return Part::LessTrack;
    if (a >= thumb + ThumbLength()) return Part::MoreTrack;
    return Part::Thumb;
}

bool TScrollBar::MouseDown(int x, int y) {
    // Kept until MouseUp: Paint draws a held arrow pressed, and MouseMove acts only on a held
    // thumb.
    held_ = PartAt(x, y);
    switch (held_) {
    case Part::LessArrow:
        return SetPosition(position_ - LineStep);
    case Part::MoreArrow:
        return SetPosition(position_ + LineStep);
    case Part::LessTrack:
        return SetPosition(position_ - page_);
    case Part::MoreTrack:
        return SetPosition(position_ + page_);
    case Part::Thumb:
        // Remembering the grip keeps the thumb from jumping under the pointer when the drag
        // begins.
        dragGrip_ = Along(x, y) - ArrowLength() - ThumbOffset();
        return false;
    case Part::None:
        return false;
    }
    return false;
}

bool TScrollBar::MouseMove(int x, int y) {
    if (held_ != Part::Thumb) return false;
    const int travel = TrackLength() - ThumbLength();
    if (travel <= 0) return false;
    const int offset = Along(x, y) - ArrowLength() - dragGrip_;
    const long long scaled = static_cast<long long>(offset) * MaxPosition();
    // The inverse of ThumbOffset, rounded to the nearest position: offset 64 of a travel of 126,
    // with a maximum of 600, gives 305. Dragging past either end is clamped by SetPosition.
    return SetPosition(static_cast<int>((scaled + travel / 2) / travel));
}

void TScrollBar::MouseUp() {
    held_ = Part::None;
}

namespace {

// A raised box (an arrow button or the thumb), or a flat pressed one.
void Box(Surface& s, const TRect& r, bool pressed) {
    s.FillRect(r, clBtnFace);
    if (pressed) {
        DrawBevel(s, r, clBtnShadow, clBtnShadow);
        return;
    }
    DrawBevel(s, r, cl3DLight, cl3DDkShadow);
    DrawBevel(s, r.Inset(1), clBtnHighlight, clBtnShadow);
}

// A black triangle of four rows, 7 pixels at its base, its tip towards `dir`
// (-1 for left or up, +1 for right or down), centred in `r`.
void Arrow(Surface& s, const TRect& r, bool horizontal, int dir, int shift) {
    const int cx = r.left + (r.width - 1) / 2 + shift, cy = r.top + (r.height - 1) / 2 + shift;
    for (int row = 0; row < 4; ++row) {
        // Row 0 is the tip, two pixels from the centre towards `dir`; row 3 is the base, one pixel
        // behind it.
        const int along = dir * (2 - row);
        for (int across = -row; across <= row; ++across) {
            if (horizontal)
                s.SetPixel(cx + along, cy + across, clBlack);
            else
                s.SetPixel(cx + across, cy + along, clBlack);
        }
    }
}

// The track's classic half-tone of white and button face.
void Track(Surface& s, const TRect& r) {
    // The pattern follows surface coordinates, not the track's corner, so partial repaints join
    // without a seam.
    const TRect clip = r.Intersect(s.Clip());
    for (int y = clip.top; y < clip.Bottom(); ++y)
        for (int x = clip.left; x < clip.Right(); ++x)
            s.SetPixel(x, y, ((x + y) & 1) ? clBtnFace : clBtnHighlight);
}

} // namespace

void TScrollBar::Paint(Surface& surface) const {
    if (!Visible()) return;
    const bool horizontal = kind_ == TScrollBarKind::sbHorizontal;
    const TRect less = Span(0, ArrowLength());
    const TRect more = Span(Length() - ArrowLength(), ArrowLength());
    Box(surface, less, held_ == Part::LessArrow);
    Box(surface, more, held_ == Part::MoreArrow);
    // The comparison serves as the shift: a held arrow's triangle moves one pixel right and down.
    Arrow(surface, less, horizontal, -1, held_ == Part::LessArrow);
    Arrow(surface, more, horizontal, 1, held_ == Part::MoreArrow);
    if (TrackLength() <= 0) return;
    Track(surface, Span(ArrowLength(), TrackLength()));
    if (HasThumb()) Box(surface, Span(ArrowLength() + ThumbOffset(), ThumbLength()), false);
}
