// The information window's definition: a borderless navy window with the rules
// in ten aqua labels, the exit icon and the button that opens the solution.
// Labels 2 and 3 are created in that order though Label3 stands above Label2.
#include "game/Unit2Form.h"

#include "art/Pictures.h"
#include "game/Unit2.h"

namespace {

const TFont LabelFont{.name = "MS Sans Serif", .height = 13, .bold = false, .color = clAqua};
const TFont ButtonFont{.name = "MS Sans Serif", .height = 11, .bold = true, .color = clWindowText};

// clang-format off
const TElementDecl Elements[] = {
    {.kind = TElementKind::Image, .name = "Image1", .left = 4, .top = 218, .width = 32, .height = 32, .cursor = TCursor::crHandPoint, .onClick = "Image1Click", .picture = art::ExitIconPicture},
    // Batelin doit faire traverser la rivière à un chou, une chèvre, un loup, un bâton et au feu
    // mais son bateau n'a que deux places.
    // (a bare carriage return between the two lines)
    {.kind = TElementKind::Label, .name = "Label1", .left = 48, .top = 10, .width = 499, .height = 32, .caption = "Batelin doit faire traverser la rivi\xE8re \xE0 un chou, une ch\xE8vre, un loup, un b\xE2ton et au feu\rmais son bateau n'a que deux places.", .font = &LabelFont},
    // S'il laisse le loup avec la chèvre, le loup mange la chèvre.
    {.kind = TElementKind::Label, .name = "Label2", .left = 48, .top = 69, .width = 343, .height = 16, .caption = "S'il laisse le loup avec la ch\xE8vre, le loup mange la ch\xE8vre.", .font = &LabelFont},
    // Si Batelin s'éloigne en laissant la chèvre avec le chou, la chèvre mange le chou.
    {.kind = TElementKind::Label, .name = "Label3", .left = 48, .top = 54, .width = 476, .height = 16, .caption = "Si Batelin s'\xE9loigne en laissant la ch\xE8vre avec le chou, la ch\xE8vre mange le chou.", .font = &LabelFont},
    // S'il laisse le bâton avec le loup, le bâton bat le loup.
    {.kind = TElementKind::Label, .name = "Label4", .left = 48, .top = 85, .width = 306, .height = 16, .caption = "S'il laisse le b\xE2ton avec le loup, le b\xE2ton bat le loup.", .font = &LabelFont},
    // S'il laisse le feu avec le bâton, le feu brûle le bâton.
    {.kind = TElementKind::Label, .name = "Label5", .left = 48, .top = 100, .width = 301, .height = 16, .caption = "S'il laisse le feu avec le b\xE2ton, le feu br\xFBle le b\xE2ton.", .font = &LabelFont},
    // Clique sur les « personnages » pour les faire monter ou descendre du bateau.
    // (ends in one space)
    {.kind = TElementKind::Label, .name = "Label6", .left = 48, .top = 124, .width = 462, .height = 16, .caption = "Clique sur les \xAB personnages \xBB pour les faire monter ou descendre du bateau. ", .font = &LabelFont},
    // Clique sur les flèches pour faire traverser le bateau.
    {.kind = TElementKind::Label, .name = "Label7", .left = 48, .top = 139, .width = 303, .height = 16, .caption = "Clique sur les fl\xE8" "ches pour faire traverser le bateau.", .font = &LabelFont},
    // 7 voyages suffisent pour faire traverser tout le monde.
    {.kind = TElementKind::Label, .name = "Label8", .left = 48, .top = 163, .width = 315, .height = 16, .caption = "7 voyages suffisent pour faire traverser tout le monde.", .font = &LabelFont},
    // © Passerive (décembre 2026): the rights notice of the game's authors.
    {.kind = TElementKind::Label, .name = "Label9", .left = 48, .top = 218, .width = 157, .height = 16, .caption = "\xA9 Passerive (d\xE9" "cembre 2026)", .font = &LabelFont},
    // Dessins : OpenMoji, CC BY-SA 4.0 (the drawings are built on OpenMoji's emojis)
    {.kind = TElementKind::Label, .name = "Label10", .left = 48, .top = 234, .width = 210, .height = 16, .caption = "Dessins : OpenMoji, CC BY-SA 4.0", .font = &LabelFont},
    // Voir la solution, with S as the access key.
    {.kind = TElementKind::Button, .name = "Button1", .left = 449, .top = 226, .width = 106, .height = 25, .cursor = TCursor::crHandPoint, .onClick = "Button1Click", .caption = "Voir la &solution", .font = &ButtonFont},
};
// clang-format on

} // namespace

const TFormDecl Form2Definition{
    .caption = "Informations",
    .borderStyle = TFormBorderStyle::bsNone,
    .borderIcons = {.systemMenu = false, .minimize = false, .maximize = false},
    .position = TPosition::poMainFormCenter,
    .left = 112,
    .top = 172,
    .clientWidth = 567,
    .clientHeight = 258,
    .color = clNavy,
    .font = {.name = "MS Sans Serif", .height = 11, .bold = false, .color = clWindowText},
    .autoScroll = false,
    .onCreate = nullptr,
    .onActivate = nullptr,
    .elements = Elements,
};

void BindPublishedElements(TForm2& f) {
    f.Image1 = PublishedElement<TImage>(f, "Image1");
    f.Label1 = PublishedElement<TLabel>(f, "Label1");
    f.Label2 = PublishedElement<TLabel>(f, "Label2");
    f.Label3 = PublishedElement<TLabel>(f, "Label3");
    f.Label4 = PublishedElement<TLabel>(f, "Label4");
    f.Label5 = PublishedElement<TLabel>(f, "Label5");
    f.Label6 = PublishedElement<TLabel>(f, "Label6");
    f.Label7 = PublishedElement<TLabel>(f, "Label7");
    f.Label8 = PublishedElement<TLabel>(f, "Label8");
    f.Label9 = PublishedElement<TLabel>(f, "Label9");
    f.Label10 = PublishedElement<TLabel>(f, "Label10");
    f.Button1 = PublishedElement<TButton>(f, "Button1");
}
