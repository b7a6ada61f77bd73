// What the windows tell assistive technology: the elements a click reaches,
// named, where a click at the told point lands on them; the texts; nothing
// hidden or frozen offered; and the win played through the description alone.
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "support/Board.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Role = TAccessibleRole;

struct Told {
    Role role;
    std::string text;
    friend bool operator==(const Told&, const Told&) = default;
};

std::ostream& operator<<(std::ostream& os, const Told& t) {
    static const char* const Roles[] = {"button", "picture", "text"};
    return os << Roles[static_cast<int>(t.role)] << " \"" << t.text << '"';
}

std::vector<Told> ToldOf(const TForm& form) {
    std::vector<Told> out;
    for (const TAccessibleItem& item : DescribeAccessibly(form).items)
        out.push_back({item.role, item.text});
    return out;
}

const TAccessibleItem* Find(const TAccessibleForm& told, const std::string& name) {
    for (const TAccessibleItem& item : told.items)
        if (item.text == name) return &item;
    return nullptr;
}

// Every button's point is on the element that bears its name, and every
// element that shows the hand or takes clicks is named while it can be
// clicked.
void ExpectButtonsTrue(const TForm& form) {
    const TAccessibleForm told = DescribeAccessibly(form);
    for (const TAccessibleItem& item : told.items) {
        if (item.role != Role::Button) continue;
        const TPoint p = form.ClientPoint(item.clickAt.x, item.clickAt.y);
        const TControl* hit = form.ControlAtPoint(p.x, p.y);
        ASSERT_NE(hit, nullptr) << item.text;
        EXPECT_TRUE(hit->AccessibleName() == item.text || dynamic_cast<const TButton*>(hit))
            << item.text << " lands on " << hit->Name();
        EXPECT_TRUE(item.bounds.Contains(item.clickAt.x, item.clickAt.y)) << item.text;
    }
    for (const TControl* c : form.Controls()) {
        if (!c->Visible() || !c->Enabled() || (!c->OnClick && c->Cursor() != TCursor::crHandPoint))
            continue;
        EXPECT_TRUE(!c->AccessibleName().empty() || dynamic_cast<const TButton*>(c))
            << c->Name() << " has no name";
    }
}

// Le bâton, sur la rive de départ ... as the game writes them.
const std::string StickStart = "Le b\xE2ton, sur la rive de d\xE9part";
const std::string GoatStart = "La ch\xE8vre, sur la rive de d\xE9part";
const std::string Cross = "Traverser la rivi\xE8re";
const std::string Back = "Revenir \xE0 la rive de d\xE9part";

TEST(Accessibility, TheStartBoardTellsItsPiecesArrowsTextsAndButton) {
    Board b;
    const std::vector<Told> expected = {
        {Role::Button, StickStart},
        {Role::Button, "Le feu, sur la rive de d\xE9part"},
        {Role::Button, "Batelin, dans le bateau, c\xF4t\xE9 d\xE9part"},
        {Role::Button, "Le loup, sur la rive de d\xE9part"},
        {Role::Button, GoatStart},
        {Role::Button, "Le chou, sur la rive de d\xE9part"},
        {Role::Button, Cross},
        {Role::Button, "R\xE8gles du jeu"},
        {Role::Text, "0 voyage"},
        {Role::Button, "Rejouer"},
    };
    EXPECT_EQ(ToldOf(b.Form()), expected);
    EXPECT_EQ(DescribeAccessibly(b.Form()).title, "Passerive et plus...");
    ExpectButtonsTrue(b.Form());
}

// After each move the description follows the board: the piece is told at
// its new place, the other arrow offered, the count changed.
TEST(Accessibility, EachMoveIsToldAndEveryButtonStaysTrue) {
    Board b;
    for (const std::string& name : WinningClicks()) {
        b.Click(name);
        ExpectButtonsTrue(b.Form());
    }
    const TAccessibleForm won = DescribeAccessibly(b.Form());
    const std::vector<Told> texts = [&] {
        std::vector<Told> out;
        for (const TAccessibleItem& item : won.items)
            if (item.role == Role::Text) out.push_back({item.role, item.text});
        return out;
    }();
    // GAGNÉ !!!
    EXPECT_EQ(texts, (std::vector<Told>{{Role::Text, "GAGN\xC9 !!!"}, {Role::Text, "7 voyages"}}));
    for (const TAccessibleItem& item : won.items)
        EXPECT_EQ(item.announced, item.role == Role::Text) << item.text;
    // Frozen, the pieces are pictures now; no arrow is offered.
    EXPECT_EQ(Find(won, "Le loup, sur la rive d'arriv\xE9"
                        "e")
                  ->role,
              Role::Picture);
    EXPECT_EQ(Find(won, Cross), nullptr);
    EXPECT_EQ(Find(won, Back), nullptr);
    EXPECT_EQ(Find(won, "Rejouer")->role, Role::Button);
}

// The seven crossings, each click found by its name in the description and
// made at the point it tells, win as the clicks on the elements do.
TEST(Accessibility, TheWinPlayedThroughTheDescriptionAloneEqualsTheClicks) {
    const std::vector<std::string> names = {StickStart,
                                            GoatStart,
                                            Cross,
                                            Back,
                                            "Le feu, sur la rive de d\xE9part",
                                            Cross,
                                            "Le b\xE2ton, sur la rive d'arriv\xE9"
                                            "e",
                                            Back,
                                            "Le loup, sur la rive de d\xE9part",
                                            "Le chou, sur la rive de d\xE9part",
                                            Cross,
                                            "La ch\xE8vre, sur la rive d'arriv\xE9"
                                            "e",
                                            Back,
                                            StickStart,
                                            GoatStart,
                                            Cross};
    Board told;
    for (const std::string& name : names) {
        const TAccessibleForm now = DescribeAccessibly(told.Form());
        const TAccessibleItem* item = Find(now, name);
        ASSERT_TRUE(item && item->role == Role::Button) << name;
        told.ClickAt(item->clickAt.x, item->clickAt.y);
    }
    Board clicked;
    clicked.Play(WinningClicks());
    EXPECT_EQ(told.VisiblePieces(), clicked.VisiblePieces());
    EXPECT_TRUE(told.Visible(WinMessage));
    EXPECT_EQ(ToldOf(told.Form()), ToldOf(clicked.Form()));
}

TEST(Accessibility, ALossToldWithItsMessagesAndTheFrozenBoard) {
    Board b;
    b.Click("Image1"); // across alone: every pair is left together
    const std::vector<Told> told = ToldOf(b.Form());
    std::vector<std::string> texts;
    int buttons = 0;
    for (const Told& t : told) {
        if (t.role == Role::Text) texts.push_back(t.text);
        buttons += t.role == Role::Button;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Le feu a br\xFBl\xE9 le b\xE2ton !",
                                               "Le b\xE2ton a battu le loup !",
                                               "Le loup a mang\xE9 la ch\xE8vre !",
                                               "La ch\xE8vre a mang\xE9 le chou !", "1 voyage"}));
    // Only the question mark and Rejouer are left to click.
    EXPECT_EQ(buttons, 2);
    ExpectButtonsTrue(b.Form());
}

TEST(Accessibility, TheOtherWindowsTellTheirTextsButtonsAndAnimation) {
    TForm2 info(nullptr);
    const std::vector<Told> told = ToldOf(info);
    ASSERT_EQ(told.size(), 12u);
    EXPECT_EQ(told.front(), (Told{Role::Button, "Fermer les informations"}));
    EXPECT_EQ(told[1].text.substr(0, 15), "Batelin doit fa");
    EXPECT_EQ(told.back(), (Told{Role::Button, "Voir la solution"}));
    EXPECT_EQ(DescribeAccessibly(info).title, "Informations");
    ExpectButtonsTrue(info);

    TForm3 solution(nullptr);
    const TAccessibleForm s = DescribeAccessibly(solution);
    EXPECT_EQ(s.title, "Solution");
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[0].role, Role::Picture);
    EXPECT_NE(s.items[0].text.find("sept travers\xE9"
                                   "es"),
              std::string::npos);
    EXPECT_EQ(ToldOf(solution)[1], (Told{Role::Text, "Voici une solution possible :"}));
    EXPECT_EQ(ToldOf(solution)[2], (Told{Role::Button, "Fermer la solution"}));
    ExpectButtonsTrue(solution);
}

// The button a form has focused, which Enter presses, is told as such, and
// no other: the board's "Rejouer", the information window's "Voir la
// solution".
TEST(Accessibility, TheFocusedButtonAloneIsToldFocused) {
    Board b;
    b.Form().Activate();
    TForm2 info(nullptr);
    info.Activate();
    const std::pair<TForm*, std::string> cases[] = {{&b.Form(), "Rejouer"},
                                                    {&info, "Voir la solution"}};
    for (const auto& [form, name] : cases) {
        std::vector<std::string> focused;
        for (const TAccessibleItem& item : DescribeAccessibly(*form).items)
            if (item.focused) focused.push_back(item.text);
        EXPECT_EQ(focused, std::vector<std::string>{name}) << form->caption;
    }
}

// A scrolled window tells window pixels, leaves out what is out of view, and
// its points still land on their elements.
TEST(Accessibility, AScrolledWindowTellsWhatIsInView) {
    Board b;
    b.Form().SetWindowSize(400, 300);
    b.Form().ScrollTo(200, 150);
    const TAccessibleForm told = DescribeAccessibly(b.Form());
    EXPECT_EQ(Find(told, "Rejouer"), nullptr);
    const TAccessibleItem* cross = Find(told, Cross);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->bounds, (TRect{338 - 200, 278 - 150, 32, 32}));
    for (const TAccessibleItem& item : told.items)
        EXPECT_TRUE(b.Form().ViewRect().Intersect(item.bounds) == item.bounds) << item.text;
    ExpectButtonsTrue(b.Form());
    const TPoint at = cross->clickAt;
    b.ClickAt(at.x, at.y);
    EXPECT_TRUE(b.Visible("Label1"));
}

// Where something covers an element's centre, its point moves to where a
// click still reaches it; covered whole, it is no longer offered.
TEST(Accessibility, ACoveredCentreMovesThePointAndACoveredElementIsNotOffered) {
    TForm form;
    form.clientWidth = 100;
    form.clientHeight = 100;
    auto& under = form.CreateControl<TImage>("under");
    under.SetBounds(0, 0, 40, 40);
    under.SetCursor(TCursor::crHandPoint);
    under.SetAccessibleName("under");
    auto& over = form.CreateControl<TImage>("over");
    over.SetBounds(10, 10, 30, 30);
    over.SetCursor(TCursor::crHandPoint);
    over.SetAccessibleName("over");
    const TAccessibleForm told = DescribeAccessibly(form);
    const TAccessibleItem* item = Find(told, "under");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role, Role::Button);
    EXPECT_EQ(form.ControlAtPoint(item->clickAt.x, item->clickAt.y), &under);
    over.SetBounds(0, 0, 40, 40);
    EXPECT_EQ(Find(DescribeAccessibly(form), "under")->role, Role::Picture);
}

} // namespace
