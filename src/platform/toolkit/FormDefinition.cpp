// Creating a window's elements from its declared definition.
#include "platform/toolkit/FormDefinition.h"

#include "platform/pictures/StoredPicture.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/RxGIFAnimator.h"
#include "platform/toolkit/Shape.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

TNotifyEvent Resolve(const TMethodResolver& methods, const char* name) {
    if (!name) return {};
    TNotifyEvent handler = methods ? methods(name) : TNotifyEvent{};
    if (!handler) throw std::runtime_error(std::string("no published handler named ") + name);
    return handler;
}

TControl& CreateElement(TForm& form, const TElementDecl& e) {
    switch (e.kind) {
    case TElementKind::Shape: {
        auto& shape = form.CreateControl<TShape>(e.name);
        shape.SetBrushColor(e.brushColor);
        return shape;
    }
    case TElementKind::Image: {
        auto& image = form.CreateControl<TImage>(e.name);
        // The stored pictures lie in the program for its whole life: the
        // drawings are read where they lie.
        if (e.picture) ReadStoredPicture(image.Picture(), e.picture(), TKeep::InPlace);
        return image;
    }
    case TElementKind::Label: {
        auto& label = form.CreateControl<TLabel>(e.name);
        label.SetFont(e.font ? *e.font : form.font);
        label.SetTransparent(e.transparent);
        label.SetCaption(e.caption ? e.caption : "");
        return label;
    }
    case TElementKind::GifAnimator: {
        auto& animator = form.CreateControl<TRxGIFAnimator>(e.name);
        if (e.imageData) {
            // The stored animation lies in the program for its whole life, so
            // its frames can wait to be decoded until the control is painted.
            TGIFImage image;
            ReadStoredGIFImage(image, e.imageData(), TGIFDecoding::AtFirstUse);
            animator.SetImage(std::move(image));
        }
        return animator;
    }
    case TElementKind::Button: {
        auto& button = form.CreateControl<TButton>(e.name);
        button.SetFont(e.font ? *e.font : form.font);
        button.SetCaption(e.caption ? e.caption : "");
        return button;
    }
    }
    throw std::logic_error("unknown element kind");
}

} // namespace

void ReadFormDefinition(TForm& form, const TFormDecl& decl, const TMethodResolver& methods) {
    form.caption = decl.caption;
    form.borderStyle = decl.borderStyle;
    form.borderIcons = decl.borderIcons;
    form.position = decl.position;
    form.designLeft = decl.left;
    form.designTop = decl.top;
    form.clientWidth = decl.clientWidth;
    form.clientHeight = decl.clientHeight;
    form.SetColor(decl.color);
    form.font = decl.font;
    form.autoScroll = decl.autoScroll;
    form.OnCreate = Resolve(methods, decl.onCreate);
    form.OnActivate = Resolve(methods, decl.onActivate);

    for (const TElementDecl& e : decl.elements) {
        TControl& c = CreateElement(form, e);
        c.SetBounds(e.left, e.top, e.width, e.height);
        c.SetVisible(e.visible);
        c.SetCursor(e.cursor);
        c.OnClick = Resolve(methods, e.onClick);
    }
    // Labels take the size of their captions once all settings are read.
    for (TControl* c : form.Controls())
        if (auto* label = dynamic_cast<TLabel*>(c)) label->AdjustBounds();
    // Animation controls take the size of their animation's logical screen.
    for (TControl* c : form.Controls())
        if (auto* animator = dynamic_cast<TRxGIFAnimator*>(c)) animator->AdjustSize();
    form.InvalidateAll();
}
