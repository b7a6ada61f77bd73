// The solution window's definition: a fixed frame with a title bar, the
// animation filling the client area but for a column at the left and a row at
// the bottom, and the heading and the exit icon over it.
#include "game/Unit3Form.h"

#include "art/Animation.h"
#include "art/Pictures.h"
#include "game/Unit3.h"

namespace {

const TFont HeadingFont{.name = "MS Sans Serif", .height = 16, .bold = true, .color = clFuchsia};

// clang-format off
const TElementDecl Elements[] = {
    {.kind = TElementKind::GifAnimator, .name = "RxGIFAnimator1", .left = 1, .top = 0, .width = 757, .height = 500, .imageData = art::SolutionAnimationData},
    // Voici une solution possible :
    {.kind = TElementKind::Label, .name = "Label1", .left = 267, .top = 13, .width = 224, .height = 20, .caption = "Voici une solution possible :", .font = &HeadingFont, .transparent = true},
    {.kind = TElementKind::Image, .name = "Image1", .left = 116, .top = 2, .width = 32, .height = 32, .cursor = TCursor::crHandPoint, .onClick = "Image1Click", .picture = art::ExitIconPicture},
};
// clang-format on

} // namespace

const TFormDecl Form3Definition{
    .caption = "Solution",
    .borderStyle = TFormBorderStyle::bsSingle,
    .borderIcons = {.systemMenu = true, .minimize = true, .maximize = true},
    .position = TPosition::poMainFormCenter,
    .left = 21,
    .top = 40,
    .clientWidth = 758,
    .clientHeight = 501,
    .color = clBtnFace,
    .font = {.name = "MS Sans Serif", .height = 11, .bold = false, .color = clWindowText},
    .autoScroll = false,
    .onCreate = nullptr,
    .onActivate = "FormActivate",
    .elements = Elements,
};

void BindPublishedElements(TForm3& f) {
    f.RxGIFAnimator1 = PublishedElement<TRxGIFAnimator>(f, "RxGIFAnimator1");
    f.Label1 = PublishedElement<TLabel>(f, "Label1");
    f.Image1 = PublishedElement<TImage>(f, "Image1");
}
