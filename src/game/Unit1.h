// The main window and the whole puzzle. The game has no model of its own: the
// board's state is the Visible and Enabled flags of the window's elements, the
// captions of the trip counter, the window colour and three counters kept
// beside the window.
#pragma once
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Shape.h"

#include <array>
#include <cstdint>
#include <string_view>

// Pieces in the boat at the start bank, in the boat at the far bank, and
// crossings made since the start or the last replay.
extern std::int32_t placesD;
extern std::int32_t placesR;
extern std::int32_t nbVoyages;

// The pieces, in the order in which the handlers go through them: the stems of
// the names of each piece's elements, one at each of its four places.
inline constexpr std::array<std::string_view, 5> PieceOrder = {"flamme", "baton", "loup", "chevre",
                                                               "chou"};

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* owner);

    // Published elements, in declaration order.
    TImage* batond;
    TImage* batonpd;
    TImage* batona;
    TImage* flammed;
    TImage* flammea;
    TImage* flammepd;
    TImage* batelinpd;
    TImage* loupd;
    TImage* louppd;
    TImage* loupa;
    TImage* chevred;
    TImage* chevrea;
    TImage* chevrepd;
    TImage* choud;
    TImage* choupd;
    TImage* choua;
    TImage* batelinpr;
    TImage* choupr;
    TImage* chevrepr;
    TImage* louppr;
    TImage* batonpr;
    TImage* flammepr;
    TShape* Shape1;
    TShape* Shape2;
    TImage* Image1;
    TImage* Image2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TButton* Button1;
    TImage* Image3;
    TShape* Shape3;
    TShape* Shape4;
    TLabel* Label6;
    TLabel* Label7;

    // Methods, in declaration order.
    void DClick(TObject* Sender);
    void ArrDClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Image1Click(TObject* Sender);
    void RClick(TObject* Sender);
    void ArrRClick(TObject* Sender);
    void Image2Click(TObject* Sender);
    void Test();
    void Fin_du_jeu();
    void perdu();
    void Button1Click(TObject* Sender);
    void Image3Click(TObject* Sender);

    // The published event handler called `name`, bound to this window.
    TNotifyEvent MethodAddress(std::string_view name);

  private:
    // The element called `name`, looked up as the handlers look things up.
    TControl* Element(std::string_view name) const;
    // Moves the clicked piece: hides it, cuts `cut` characters (its placement
    // suffix) off its name, appends `suffix` and shows that element.
    void MovePiece(TObject* Sender, std::size_t cut, std::string_view suffix);
    void ShowTripText();
};

extern TForm1* Form1;
