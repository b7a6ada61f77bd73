// The French names of the windows' elements for assistive technology, in
// Windows-1252 bytes like every text of the game, the readable text beside.
#include "game/AccessibleNames.h"

#include "game/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "platform/toolkit/FormDefinition.h"

#include <array>
#include <string>
#include <string_view>

namespace {

struct Named {
    std::string_view element;
    std::string_view name;
};

void Name(TForm& form, std::string_view element, std::string_view name) {
    PublishedElement<TControl>(form, element)->SetAccessibleName(std::string(name));
}

// The pieces (PieceOrder) and Batelin, each named and then placed: a piece's
// element is the stem of its name and the suffix of its place.
constexpr std::array<Named, 5> Pieces = {{
    {"flamme", "Le feu"},
    {"baton", "Le b\xE2ton"}, // Le bâton
    {"loup", "Le loup"},
    {"chevre", "La ch\xE8vre"}, // La chèvre
    {"chou", "Le chou"},
}};
constexpr std::array<Named, 4> Places = {{
    // , sur la rive de départ
    {"d", ", sur la rive de d\xE9part"},
    // , dans le bateau, côté départ
    {"pd", ", dans le bateau, c\xF4t\xE9 d\xE9part"},
    // , dans le bateau, côté arrivée
    {"pr", ", dans le bateau, c\xF4t\xE9 arriv\xE9"
           "e"},
    // , sur la rive d'arrivée
    {"a", ", sur la rive d'arriv\xE9"
          "e"},
}};

constexpr std::array<Named, 3> MainWindowOthers = {{
    // Traverser la rivière
    {"Image1", "Traverser la rivi\xE8re"},
    // Revenir à la rive de départ
    {"Image2", "Revenir \xE0 la rive de d\xE9part"},
    // Règles du jeu
    {"Image3", "R\xE8gles du jeu"},
}};

// The losses, the win and the trip count.
constexpr std::array<std::string_view, 7> Announced = {"Label1", "Label2", "Label3", "Label4",
                                                       "Label5", "Label6", "Label7"};

} // namespace

void GiveAccessibleNames(TForm1& form) {
    for (const Named& piece : Pieces)
        for (const Named& place : Places)
            Name(form, std::string(piece.element) + std::string(place.element),
                 std::string(piece.name) + std::string(place.name));
    for (const Named& place : Places)
        if (place.element == "pd" || place.element == "pr")
            Name(form, "batelin" + std::string(place.element), "Batelin" + std::string(place.name));
    for (const Named& n : MainWindowOthers)
        Name(form, n.element, n.name);
    for (std::string_view label : Announced)
        PublishedElement<TControl>(form, label)->SetAnnounced(true);
}

void GiveAccessibleNames(TForm2& form) {
    // Fermer les informations
    Name(form, "Image1", "Fermer les informations");
}

void GiveAccessibleNames(TForm3& form) {
    // Fermer la solution
    Name(form, "Image1", "Fermer la solution");
    // Une solution en sept traversées : 1. Batelin fait traverser le bâton et
    // la chèvre. 2. Il revient seul. 3. Il fait traverser le feu et le loup.
    // 4. Il ramène le bâton et la chèvre. 5. Il fait traverser le chou. 6. Il
    // revient seul. 7. Il fait traverser le bâton et la chèvre : tout le monde
    // est sur l'autre rive.
    Name(form, "RxGIFAnimator1",
         "Une solution en sept travers\xE9"
         "es : "
         "1. Batelin fait traverser le b\xE2ton et la ch\xE8vre. "
         "2. Il revient seul. "
         "3. Il fait traverser le feu et le loup. "
         "4. Il ram\xE8ne le b\xE2ton et la ch\xE8vre. "
         "5. Il fait traverser le chou. "
         "6. Il revient seul. "
         "7. Il fait traverser le b\xE2ton et la ch\xE8vre : tout le monde est sur l'autre rive.");
}
