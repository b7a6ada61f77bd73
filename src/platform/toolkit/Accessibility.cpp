// A form described for assistive technology, from the same flags and the same
// hit test that painting and clicks use, so that what is told is what a click
// would meet:
//
//   element                                     told as
//   hidden, or out of view                      nothing
//   label                                       its caption, as text
//   enabled, with a click handler or the hand   a button, by its name (a push
//     pointer, and a click reaches it somewhere   button's default: its caption)
//   any other element the game names            a picture, by its name
//   anything else                               nothing
#include "platform/toolkit/Accessibility.h"

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

#include <optional>

namespace {

// Where a click reaches `c`, in client pixels: the centre of its part in view
// `shown`, or else the first point, row by row, that nothing covers.
std::optional<TPoint> ClickPoint(const TForm& form, const TControl& c, const TRect& shown) {
    const TPoint centre{shown.left + shown.width / 2, shown.top + shown.height / 2};
    if (form.ControlAtPoint(centre.x, centre.y) == &c) return centre;
    for (int y = shown.top; y < shown.Bottom(); ++y)
        for (int x = shown.left; x < shown.Right(); ++x)
            if (form.ControlAtPoint(x, y) == &c) return TPoint{x, y};
    return std::nullopt;
}

bool LooksClickable(const TControl& c) {
    return c.Enabled() && (c.OnClick || c.Cursor() == TCursor::crHandPoint);
}

std::string NameOf(const TControl& c) {
    if (!c.AccessibleName().empty()) return c.AccessibleName();
    if (const auto* button = dynamic_cast<const TButton*>(&c))
        return ShownCaption(button->Caption()).text;
    return {};
}

// Labels one after the other on the same line, left to right, are one text.
void AddText(std::vector<TAccessibleItem>& items, TAccessibleItem text) {
    if (!items.empty()) {
        TAccessibleItem& last = items.back();
        if (last.role == TAccessibleRole::Text && last.bounds.top == text.bounds.top &&
            last.bounds.Right() <= text.bounds.left) {
            last.text += ' ' + text.text;
            last.bounds = last.bounds.Union(text.bounds);
            last.announced = last.announced || text.announced;
            return;
        }
    }
    items.push_back(std::move(text));
}

} // namespace

TAccessibleForm DescribeAccessibly(const TForm& form) {
    TAccessibleForm out{.title = form.caption, .items = {}};
    const TPoint scroll = form.ScrollPos();
    const TRect view = form.ViewRect().Offset(scroll.x, scroll.y);
    for (const TControl* c : form.Controls()) {
        const TRect shown = c->BoundsRect().Intersect(view);
        if (!c->Visible() || shown.IsEmpty()) continue;
        TAccessibleItem item{.role = TAccessibleRole::Picture,
                             .text = NameOf(*c),
                             .bounds = shown.Offset(-scroll.x, -scroll.y),
                             .clickAt = {},
                             .announced = c->Announced()};
        if (const auto* label = dynamic_cast<const TLabel*>(c)) {
            item.role = TAccessibleRole::Text;
            if (item.text.empty()) item.text = label->Caption();
            AddText(out.items, std::move(item));
            continue;
        }
        if (item.text.empty()) continue;
        if (LooksClickable(*c))
            if (const auto at = ClickPoint(form, *c, shown)) {
                item.role = TAccessibleRole::Button;
                item.clickAt = {at->x - scroll.x, at->y - scroll.y};
                item.focused = c == form.ActiveControl();
            }
        out.items.push_back(std::move(item));
    }
    return out;
}
