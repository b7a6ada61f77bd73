// The puzzle's moves, verdict and replay, as handlers of the main window.
#include "game/Unit1.h"

#include "game/AccessibleNames.h"
#include "game/Unit1Form.h"
#include "game/Unit2.h"
#include "platform/toolkit/FormDefinition.h"
#include "platform/toolkit/PublishedMethods.h"

#include <array>
#include <string>

// The counters live outside the form, so FormCreate and Button1Click must zero them. The two
// places counters stay at 2 or below because DClick and RClick refuse a third piece.
std::int32_t placesD;
std::int32_t placesR;
// Crossings in both directions count, with or without pieces aboard.
std::int32_t nbVoyages;

TForm1* Form1 = nullptr;

namespace {

// "voyage" and "voyages", the word after the number of crossings.
constexpr const char* TripWord = "voyage";
constexpr const char* TripWords = "voyages";

// The 24 elements frozen at the end of a game and thawed by a replay.
// clang-format off
constexpr std::array<TImage* TForm1::*, 24> Frozen = {
    &TForm1::batelinpr, &TForm1::batelinpd, &TForm1::flammed,  &TForm1::flammepd,
    &TForm1::flammepr,  &TForm1::flammea,   &TForm1::batond,   &TForm1::batonpr,
    &TForm1::batonpd,   &TForm1::batona,    &TForm1::loupd,    &TForm1::louppd,
    &TForm1::louppr,    &TForm1::loupa,     &TForm1::chevred,  &TForm1::chevrepd,
    &TForm1::chevrepr,  &TForm1::chevrea,   &TForm1::choud,    &TForm1::choupd,
    &TForm1::choupr,    &TForm1::choua,     &TForm1::Image1,   &TForm1::Image2,
};
// clang-format on

// A forbidden pair and the message that tells of it.
struct ForbiddenPair {
    // Stems without a place suffix, so that Test can try the same pair on either bank: "loup"
    // gives "loupd" or "loupa".
    std::string_view first;
    std::string_view second;
    // A pointer to member, since the table is constant while the label belongs to a form; Test
    // resolves it with this->*.
    TLabel* TForm1::*message;
};
constexpr std::array<ForbiddenPair, 4> ForbiddenPairs = {{
    {"flamme", "baton", &TForm1::Label1},
    {"baton", "loup", &TForm1::Label2},
    {"loup", "chevre", &TForm1::Label3},
    {"chevre", "chou", &TForm1::Label4},
}};

std::string Concat(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

} // namespace

// The order matters: the definition is read first, because binding and naming look the elements up
// by name, and OnCreate runs last, on a finished window.
TForm1::TForm1(TComponent* owner) : TForm(owner) {
    ReadFormDefinition(*this, Form1Definition,
                       [this](std::string_view n) { return MethodAddress(n); });
    BindPublishedElements(*this);
    GiveAccessibleNames(*this);
    if (OnCreate) OnCreate(this);
}

// The strings must match the handler names in Form1Definition. A new handler needs a row here and
// a larger array size.
TNotifyEvent TForm1::MethodAddress(std::string_view name) {
    static constexpr PublishedMethods<TForm1, 9> Published = {{
        {"DClick", &TForm1::DClick},
        {"ArrDClick", &TForm1::ArrDClick},
        {"FormCreate", &TForm1::FormCreate},
        {"Image1Click", &TForm1::Image1Click},
        {"RClick", &TForm1::RClick},
        {"ArrRClick", &TForm1::ArrRClick},
        {"Image2Click", &TForm1::Image2Click},
        {"Button1Click", &TForm1::Button1Click},
        {"Image3Click", &TForm1::Image3Click},
    }};
    return FindPublishedMethod(*this, Published, name);
}

// Gives null when the name is not found or is not a control's.
TControl* TForm1::Element(std::string_view name) const {
    return dynamic_cast<TControl*>(FindComponent(name));
}

// With cut 1 and "pd", a click on "batond" hides it and shows "batonpd"; with cut 2 and "d",
// "batonpd" goes back to "batond". A sender that is no control, or whose name is shorter than the
// cut, changes nothing.
void TForm1::MovePiece(TObject* Sender, std::size_t cut, std::string_view suffix) {
    auto* clicked = dynamic_cast<TControl*>(Sender);
    if (!clicked || clicked->Name().size() < cut) return;
    clicked->Hide();
    const std::string& name = clicked->Name();
    if (TControl* target = Element(Concat(name.substr(0, name.size() - cut), suffix)))
        target->Show();
}

// Boarding needs a free place and the ferryman on this side; otherwise the click is ignored.
void TForm1::DClick(TObject* Sender) {
    if (placesD >= 2 || !batelinpd->Visible()) return;
    MovePiece(Sender, 1, "pd");
    placesD = placesD + 1;
}

// No check for the ferryman is needed: a "pd" piece shows only while the boat is here, since
// Image1Click lands them all.
void TForm1::ArrDClick(TObject* Sender) {
    MovePiece(Sender, 2, "d");
    placesD = placesD - 1;
}

void TForm1::RClick(TObject* Sender) {
    if (placesR >= 2 || !batelinpr->Visible()) return;
    MovePiece(Sender, 1, "pr");
    placesR = placesR + 1;
}

// The far bank's counterpart of ArrDClick: "louppr" loses two characters and becomes "loupa".
void TForm1::ArrRClick(TObject* Sender) {
    MovePiece(Sender, 2, "a");
    placesR = placesR - 1;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    placesD = 0;
    placesR = 0;
    nbVoyages = 0;
}

// 0 and 1 take the singular, 2 and above the plural.
void TForm1::ShowTripText() {
    Label6->SetCaption(std::to_string(nbVoyages));
    Label7->SetCaption(nbVoyages <= 1 ? TripWord : TripWords);
}

// Crossing empties the boat, so placesD returns to 0 and each visible "pd" piece reappears as its
// "a" element. Test comes last because it reads the ferryman's new side and the landed pieces.
void TForm1::Image1Click(TObject* /*Sender*/) {
    nbVoyages = nbVoyages + 1;
    ShowTripText();
    Image1->Hide();
    Image2->Show();
    Shape1->Hide();
    Shape2->Show();
    placesD = 0;
    batelinpd->Hide();
    batelinpr->Show();
    for (std::string_view stem : PieceOrder)
        if (TControl* inBoat = Element(Concat(stem, "pd")); inBoat && inBoat->Visible()) {
            inBoat->Hide();
            if (TControl* landed = Element(Concat(stem, "a"))) landed->Show();
        }
    Test();
}

// The mirror of Image1Click: "pr" pieces land as "d" and placesR is cleared.
void TForm1::Image2Click(TObject* /*Sender*/) {
    nbVoyages = nbVoyages + 1;
    ShowTripText();
    Image2->Hide();
    Image1->Show();
    Shape1->Show();
    Shape2->Hide();
    placesR = 0;
    batelinpr->Hide();
    batelinpd->Show();
    for (std::string_view stem : PieceOrder)
        if (TControl* inBoat = Element(Concat(stem, "pr")); inBoat && inBoat->Visible()) {
            inBoat->Hide();
            if (TControl* landed = Element(Concat(stem, "d"))) landed->Show();
        }
    Test();
}

void TForm1::Test() {
    // Each bank is judged only while the ferryman is away from it: first the
    // start bank, then the far bank; every check runs.
    const std::pair<TImage*, std::string_view> banks[] = {{batelinpd, "d"}, {batelinpr, "a"}};
    for (const auto& [ferryman, suffix] : banks)
        for (const ForbiddenPair& pair : ForbiddenPairs)
            if (!ferryman->Visible() && Element(Concat(pair.first, suffix))->Visible() &&
                Element(Concat(pair.second, suffix))->Visible()) {
                (this->*pair.message)->Show();
                // The loops go on after a loss, so leaving fire, stick and wolf together shows
                // both Label1 and Label2; calling perdu twice does no harm.
                perdu();
            }

    // A win needs the ferryman and all five pieces on the far side, which leaves no pair on the
    // start bank to lose by.
    bool allAcross = batelinpr->Visible();
    for (std::string_view stem : PieceOrder)
        allAcross = allAcross && Element(Concat(stem, "a"))->Visible();
    if (allAcross) {
        Label5->Show();
        Image2->Hide();
        SetColor(clLime);
    }

    // The visible message is itself the sign that the game is over; one is enough.
    for (TLabel* message : {Label1, Label2, Label3, Label4, Label5})
        if (message->Visible()) {
            Fin_du_jeu();
            break;
        }
}

void TForm1::perdu() {
    SetColor(clBlack);
    Shape1->Hide();
    Shape2->Hide();
    Image1->Hide();
    Image2->Hide();
}

// Button1 and Image3 are not in Frozen, so replay and the rules still work after the end.
void TForm1::Fin_du_jeu() {
    for (TImage* TForm1::*element : Frozen)
        (this->*element)->SetEnabled(false);
}

// Puts back by hand the state that the form definition starts with, whatever the board looked
// like.
void TForm1::Button1Click(TObject* /*Sender*/) {
    Image1->Show();
    Image2->Hide();
    SetColor(clBlue);
    Shape1->Show();
    Shape2->Hide();
    placesD = 0;
    placesR = 0;
    nbVoyages = 0;
    Label6->SetCaption("0");
    Label7->SetCaption(TripWord);
    for (TImage* TForm1::*element : Frozen)
        (this->*element)->SetEnabled(true);
    batelinpr->Hide();
    batelinpd->Show();
    for (std::string_view stem : PieceOrder) {
        Element(Concat(stem, "d"))->Show();
        for (std::string_view suffix : {"pd", "pr", "a"})
            Element(Concat(stem, suffix))->Hide();
    }
    for (int n = 1; n <= 5; ++n)
        if (TControl* message = Element("label" + std::to_string(n))) message->Hide();
}

// Does nothing while the second window does not exist.
void TForm1::Image3Click(TObject* /*Sender*/) {
    if (Form2) Form2->Show();
}
