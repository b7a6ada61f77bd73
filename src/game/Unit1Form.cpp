// The main window's definition: window settings, then the 37 elements in
// creation order (also the drawing order and the order of lookups by name).
#include "game/Unit1Form.h"

#include "art/Pictures.h"
#include "game/Unit1.h"

namespace {

// The loss messages, the win message and the trip counter.
const TFont MessageFont{.name = "MS Sans Serif", .height = 19, .bold = false, .color = clYellow};
// The element table keeps the addresses of these fonts, not copies, so they must stay at namespace
// scope and outlive the table.
const TFont WinFont{.name = "MS Sans Serif", .height = 32, .bold = false, .color = clRed};
// Same face and height as the form's own font, but yellow instead of clWindowText. Label6 and
// Label7 are transparent and lie over Shape3, so this colour has to be readable on maroon.
const TFont CounterFont{.name = "MS Sans Serif", .height = 11, .bold = false, .color = clYellow};

// clang-format off
const TElementDecl Elements[] = {
    {.kind = TElementKind::Shape, .name = "Shape4", .left = 644, .top = 0, .width = 113, .height = 529, .visible = true, .brushColor = clMaroon},
    {.kind = TElementKind::Shape, .name = "Shape3", .left = -1, .top = 0, .width = 113, .height = 529, .visible = true, .brushColor = clMaroon},
    {.kind = TElementKind::Shape, .name = "Shape2", .left = 430, .top = 71, .width = 193, .height = 434, .visible = false, .brushColor = clTeal},
    {.kind = TElementKind::Shape, .name = "Shape1", .left = 135, .top = 74, .width = 193, .height = 434, .visible = true, .brushColor = clTeal},
    {.kind = TElementKind::Image, .name = "batond", .left = 15, .top = 184, .width = 79, .height = 89, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "DClick", .picture = art::StickStartPicture},
    {.kind = TElementKind::Image, .name = "batonpd", .left = 227, .top = 184, .width = 78, .height = 88, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrDClick", .picture = art::StickStartPicture},
    {.kind = TElementKind::Image, .name = "batona", .left = 661, .top = 184, .width = 78, .height = 88, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "RClick", .picture = art::StickFarPicture},
    {.kind = TElementKind::Image, .name = "flammed", .left = 29, .top = 92, .width = 51, .height = 79, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "DClick", .picture = art::FirePicture},
    {.kind = TElementKind::Image, .name = "flammea", .left = 675, .top = 92, .width = 51, .height = 79, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "RClick", .picture = art::FirePicture},
    {.kind = TElementKind::Image, .name = "flammepd", .left = 241, .top = 92, .width = 51, .height = 78, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrDClick", .picture = art::FirePicture},
    {.kind = TElementKind::Image, .name = "batelinpd", .left = 142, .top = 231, .width = 67, .height = 106, .visible = true, .cursor = TCursor::crHandPoint, .picture = art::FerrymanStartPicture},
    {.kind = TElementKind::Image, .name = "loupd", .left = 12, .top = 285, .width = 85, .height = 63, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "DClick", .picture = art::WolfStartPicture},
    {.kind = TElementKind::Image, .name = "louppd", .left = 224, .top = 284, .width = 84, .height = 64, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrDClick", .picture = art::WolfStartPicture},
    {.kind = TElementKind::Image, .name = "loupa", .left = 658, .top = 285, .width = 84, .height = 63, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "RClick", .picture = art::WolfFarPicture},
    {.kind = TElementKind::Image, .name = "chevred", .left = 5, .top = 364, .width = 98, .height = 64, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "DClick", .picture = art::GoatStartPicture},
    {.kind = TElementKind::Image, .name = "chevrea", .left = 651, .top = 364, .width = 99, .height = 64, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "RClick", .picture = art::GoatFarPicture},
    {.kind = TElementKind::Image, .name = "chevrepd", .left = 217, .top = 364, .width = 99, .height = 64, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrDClick", .picture = art::GoatStartPicture},
    {.kind = TElementKind::Image, .name = "choud", .left = 19, .top = 442, .width = 71, .height = 40, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "DClick", .picture = art::CabbagePicture},
    {.kind = TElementKind::Image, .name = "choupd", .left = 230, .top = 442, .width = 72, .height = 40, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrDClick", .picture = art::CabbagePicture},
    {.kind = TElementKind::Image, .name = "choua", .left = 664, .top = 442, .width = 73, .height = 41, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "RClick", .picture = art::CabbagePicture},
    {.kind = TElementKind::Image, .name = "batelinpr", .left = 549, .top = 245, .width = 66, .height = 106, .visible = false, .cursor = TCursor::crHandPoint, .picture = art::FerrymanFarPicture},
    {.kind = TElementKind::Image, .name = "choupr", .left = 449, .top = 442, .width = 72, .height = 41, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrRClick", .picture = art::CabbagePicture},
    {.kind = TElementKind::Image, .name = "chevrepr", .left = 436, .top = 364, .width = 99, .height = 64, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrRClick", .picture = art::GoatFarPicture},
    {.kind = TElementKind::Image, .name = "louppr", .left = 443, .top = 284, .width = 85, .height = 64, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrRClick", .picture = art::WolfFarPicture},
    {.kind = TElementKind::Image, .name = "batonpr", .left = 446, .top = 184, .width = 79, .height = 88, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrRClick", .picture = art::StickFarPicture},
    {.kind = TElementKind::Image, .name = "flammepr", .left = 460, .top = 92, .width = 51, .height = 79, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "ArrRClick", .picture = art::FirePicture},
    {.kind = TElementKind::Image, .name = "Image1", .left = 338, .top = 278, .width = 32, .height = 32, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "Image1Click", .picture = art::RightArrowPicture},
    {.kind = TElementKind::Image, .name = "Image2", .left = 386, .top = 278, .width = 31, .height = 31, .visible = false, .cursor = TCursor::crHandPoint, .onClick = "Image2Click", .picture = art::LeftArrowPicture},
    // Le feu a brûlé le bâton !
    {.kind = TElementKind::Label, .name = "Label1", .left = 287, .top = 81, .width = 197, .height = 24, .visible = false, .caption = "Le feu a br\xFBl\xE9 le b\xE2ton !", .font = &MessageFont},
    // Le bâton a battu le loup !
    {.kind = TElementKind::Label, .name = "Label2", .left = 283, .top = 55, .width = 205, .height = 24, .visible = false, .caption = "Le b\xE2ton a battu le loup !", .font = &MessageFont},
    // Le loup a mangé la chèvre !
    {.kind = TElementKind::Label, .name = "Label3", .left = 272, .top = 28, .width = 234, .height = 24, .visible = false, .caption = "Le loup a mang\xE9 la ch\xE8vre !", .font = &MessageFont},
    // La chèvre a mangé le chou !
    {.kind = TElementKind::Label, .name = "Label4", .left = 270, .top = 5, .width = 240, .height = 24, .visible = false, .caption = "La ch\xE8vre a mang\xE9 le chou !", .font = &MessageFont},
    // GAGNÉ !!!
    {.kind = TElementKind::Label, .name = "Label5", .left = 273, .top = 235, .width = 153, .height = 37, .visible = false, .caption = "GAGN\xC9 !!!", .font = &WinFont},
    {.kind = TElementKind::Image, .name = "Image3", .left = 119, .top = 5, .width = 32, .height = 32, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "Image3Click", .picture = art::QuestionMarkPicture},
    {.kind = TElementKind::Label, .name = "Label6", .left = 13, .top = 45, .width = 6, .height = 13, .visible = true, .caption = "0", .font = &CounterFont, .transparent = true},
    {.kind = TElementKind::Label, .name = "Label7", .left = 33, .top = 45, .width = 35, .height = 13, .visible = true, .caption = "voyage", .font = &CounterFont, .transparent = true},
    {.kind = TElementKind::Button, .name = "Button1", .left = 8, .top = 8, .width = 75, .height = 25, .visible = true, .cursor = TCursor::crHandPoint, .onClick = "Button1Click", .caption = "&Rejouer"},
};
// clang-format on

} // namespace

// The client size fits the two banks: Shape4 starts at 644 and is 113 wide, which ends at 757, and
// both bank shapes are 529 high. The colour and the elements' visible flags describe a new game,
// and Button1Click restores the same state in code, so a change to one needs the same change in
// the other. The start-up probe also relies on left and top: screen point 400, 300 is client point
// 381, 288 less the frame, in the blue gap between Image1, which ends at 370, and Image2, which
// starts at 386.
const TFormDecl Form1Definition{
    .caption = "Passerive et plus...",
    .borderStyle = TFormBorderStyle::bsSizeable,
    .borderIcons = {.systemMenu = true, .minimize = true, .maximize = true},
    .position = TPosition::poDesigned,
    .left = 19,
    .top = 12,
    .clientWidth = 757,
    .clientHeight = 529,
    .color = clBlue,
    .font = {.name = "MS Sans Serif", .height = 11, .bold = false, .color = clWindowText},
    .autoScroll = true,
    .onCreate = "FormCreate",
    .onActivate = nullptr,
    .elements = Elements,
};

// Fills the form's element fields, which have no initial value, so no handler that uses them may
// run earlier. Each line looks its element up by name, so the order here is free, but the string
// must equal the name in Elements and the type must suit its kind. A new element that handlers
// reach through a field needs a table row, a field in TForm1 and a line here.
void BindPublishedElements(TForm1& f) {
    // The piece names matter beyond these fields: MovePiece, the crossings and Test build them
    // from a PieceOrder stem and a suffix. Renaming "batond" here and in the table alone would
    // still break those lookups.
    f.batond = PublishedElement<TImage>(f, "batond");
    f.batonpd = PublishedElement<TImage>(f, "batonpd");
    f.batona = PublishedElement<TImage>(f, "batona");
    f.flammed = PublishedElement<TImage>(f, "flammed");
    f.flammea = PublishedElement<TImage>(f, "flammea");
    f.flammepd = PublishedElement<TImage>(f, "flammepd");
    // The ferryman has no click handler. His Visible flag is where the game records that the boat
    // is at the start bank: DClick reads it before boarding a piece, and Test reads it to decide
    // whether that bank is left alone.
    f.batelinpd = PublishedElement<TImage>(f, "batelinpd");
    f.loupd = PublishedElement<TImage>(f, "loupd");
    f.louppd = PublishedElement<TImage>(f, "louppd");
    f.loupa = PublishedElement<TImage>(f, "loupa");
    f.chevred = PublishedElement<TImage>(f, "chevred");
    f.chevrea = PublishedElement<TImage>(f, "chevrea");
    f.chevrepd = PublishedElement<TImage>(f, "chevrepd");
    f.choud = PublishedElement<TImage>(f, "choud");
    f.choupd = PublishedElement<TImage>(f, "choupd");
    f.choua = PublishedElement<TImage>(f, "choua");
    // The other half of the boat's position. The crossings and the replay show one ferryman and
    // hide the other, so one of the two is visible at a time; with both hidden, Test would judge
    // both banks at once.
    f.batelinpr = PublishedElement<TImage>(f, "batelinpr");
    // The places in the boat at the far bank. They lie inside Shape2, which spans 430 to 623: the
    // goat's picture, for example, runs from 436 to 535.
    f.choupr = PublishedElement<TImage>(f, "choupr");
    f.chevrepr = PublishedElement<TImage>(f, "chevrepr");
    f.louppr = PublishedElement<TImage>(f, "louppr");
    f.batonpr = PublishedElement<TImage>(f, "batonpr");
    f.flammepr = PublishedElement<TImage>(f, "flammepr");
    // Shape1 and Shape2 are the boat at its two moorings. Each crossing swaps them together with
    // the ferrymen, and perdu hides both.
    f.Shape1 = PublishedElement<TShape>(f, "Shape1");
    f.Shape2 = PublishedElement<TShape>(f, "Shape2");
    // The arrows that make the crossings. One shows during play, beside the boat it moves: Image1
    // begins at 338, just right of Shape1's edge at 328. Both are hidden once a game is won or
    // lost, and both are in Frozen too.
    f.Image1 = PublishedElement<TImage>(f, "Image1");
    f.Image2 = PublishedElement<TImage>(f, "Image2");
    // Label1 to Label4 follow the order of ForbiddenPairs. Their tops, 81, 55, 28 and 5, give each
    // message its own row, so several losses can be read at the same time.
    f.Label1 = PublishedElement<TLabel>(f, "Label1");
    f.Label2 = PublishedElement<TLabel>(f, "Label2");
    f.Label3 = PublishedElement<TLabel>(f, "Label3");
    f.Label4 = PublishedElement<TLabel>(f, "Label4");
    // Showing this label also ends the game, as Test looks at it along with the four loss
    // messages.
    f.Label5 = PublishedElement<TLabel>(f, "Label5");
    // The ampersand in the caption "&Rejouer" marks R as the access key, by the usual Windows
    // convention.
    f.Button1 = PublishedElement<TButton>(f, "Button1");
    f.Image3 = PublishedElement<TImage>(f, "Image3");
    // The two banks come first in Elements, so they are drawn beneath the pieces standing on them.
    // The widest pieces still fit: chevred runs from 5 to 103 on a bank that ends at 112.
    f.Shape3 = PublishedElement<TShape>(f, "Shape3");
    f.Shape4 = PublishedElement<TShape>(f, "Shape4");
    // ShowTripText rewrites these two captions after each crossing. Their starting texts, "0" and
    // "voyage", already agree with nbVoyages at zero, which is why FormCreate need not touch them.
    // The number starts at 13 and the word at 33, which leaves 20 pixels for the digits.
    f.Label6 = PublishedElement<TLabel>(f, "Label6");
    f.Label7 = PublishedElement<TLabel>(f, "Label7");
}
