// The application object on the in-memory desktop: the title, start-up, the
// rules of showing, hiding and closing windows, minimising, errors that escape
// handlers, and the loop's waits for timers.
#include "platform/headless/HeadlessDesktop.h"
#include "platform/toolkit/Application.h"

#include "game/Unit1.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "game/app.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The cases fix how the title is made: the directories go, then everything from the first dot on,
// so passerive.old.bin loses both endings and .passerive leaves an empty title. The first letter
// is raised and the later ones lowered, which turns mon-Jeu_2 into Mon-jeu_2.
TEST(ApplicationTitle, ComesFromTheProgramFileName) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"passerive", "Passerive"},
        {"/usr/games/PASSERIVE.EXE", "Passerive"},
        {"./build/passerive.old.bin", "Passerive"},
        {"build/mon-Jeu_2", "Mon-jeu_2"},
        {"/opt/.passerive", ""},
        {"\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"}, // other bytes than ASCII letters stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleFromProgramPath(c.path), c.title) << c.path;
}

TEST(MainFormCenterPlacement, CentresOnTheOuterBoundsTruncatingAndClamping) {
    const struct {
        // The fields are left, top, width and height, not a right and bottom edge.
        TRect main;
        int width, height;
        TPoint expected;
    } cases[] = {
        {{19, 12, 765, 556}, 567, 258, {118, 161}}, // the board where it starts
        {{10, 10, 100, 100}, 103, 105, {9, 8}},     // -1.5 and -2.5 truncate toward zero
        {{0, 0, 300, 200}, 567, 258, {0, 0}},       // negative left and top become 0
        {{-400, 50, 765, 556}, 567, 258, {0, 199}},
    };
    // Each coordinate is the main window's edge plus half the difference in size. In the first
    // case left is 19 + (765 - 567) / 2 = 118 and top is 12 + (556 - 258) / 2 = 161. In the last,
    // -400 + 99 = -301 is raised to 0, while top stays 50 + 149 = 199: the axes are clamped
    // separately.
    for (const auto& c : cases)
        EXPECT_EQ(MainFormCenter(c.main, c.width, c.height), c.expected)
            << c.main.left << "," << c.main.top;
}

// A form that records its destruction.
class RecordingForm : public TForm {
  public:
    RecordingForm(TComponent* owner) : TForm(owner) {}
    ~RecordingForm() override { destroyed.push_back(caption); }
    // Shared by all instances and kept for the whole test run, so a test must clear it before it
    // creates forms.
    static inline std::vector<std::string> destroyed;
};

// The three game windows on the in-memory desktop, as the program starts them.
class GameDesktop : public ::testing::Test {
  protected:
    // Creating the forms fills the globals Form1, Form2 and Form3, which the tests then use
    // directly.
    GameDesktop() : app(desktop, "/usr/games/passerive") { CreatePasseriveForms(app); }

    // The index is the order of creation: 0 is Form1, 1 is Form2 and 2 is Form3. A wrong index
    // throws instead of reading past the end.
    HeadlessWindow& Window(int i) { return *desktop.windows.at(i); }
    // Runs the loop over the scripted events and a final close request.
    int RunThenClose() {
        // Events run in the order they were posted, so a test must post its own before calling
        // this; one posted after the close request would not run.
        desktop.Post([this] { Window(0).CloseRequested(); });
        return desktop.Run(app);
    }

    // Declared before the application, which is built on it, so that it is constructed first and
    // destroyed last.
    HeadlessDesktop desktop;
    TApplication app;
};

TEST_F(GameDesktop, StartsWithTheMainWindowAloneShownActiveAtItsPlace) {
    // The expectations sit in an event that runs only inside the loop. Without this flag, an event
    // that never ran would let the test pass with nothing checked.
    bool checked = false;
    desktop.Post([&] {
        EXPECT_EQ(app.MainForm(), Form1);
        EXPECT_TRUE(Form1->Visible());
        EXPECT_TRUE(Form1->Active());
        EXPECT_FALSE(Form2->Visible());
        EXPECT_FALSE(Form3->Visible());
        EXPECT_EQ(Window(0).OuterBounds(), (TRect{19, 12, 765, 556}));
        EXPECT_EQ(app.ActiveWindow(), &Window(0));
        checked = true;
    });
    EXPECT_EQ(RunThenClose(), 0);
    EXPECT_TRUE(checked);
}

TEST(GameStartUp, CreatesTheWindowsInOrderAndEndsCleanly) {
    HeadlessDesktop desktop;
    desktop.Post([&] {
        ASSERT_NE(Application, nullptr);
        EXPECT_EQ(Application->Title(), "Passerive");
        EXPECT_EQ(Application->MainForm(), Form1);
        ASSERT_EQ(desktop.windows.size(), 3u);
        EXPECT_EQ(&desktop.windows[1]->Form(), Form2);
        EXPECT_EQ(&desktop.windows[2]->Form(), Form3);
        EXPECT_EQ(nbVoyages, 0);
        desktop.windows[0]->CloseRequested();
    });
    EXPECT_EQ(RunPasserive(desktop, "/usr/games/passerive"), 0);
    // The globals point to live objects only while the program runs; they must be null again once
    // it has returned.
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form3, nullptr);
}

TEST_F(GameDesktop, QuestionMarkShowsTheInformationWindowCentredOnlyTheFirstTime) {
    desktop.Post([&] { Form1->Image3Click(nullptr); });
    desktop.Post([&] {
        EXPECT_TRUE(Form2->Visible());
        EXPECT_TRUE(Form2->Active());
        EXPECT_FALSE(Form1->Active());
        EXPECT_EQ(Window(1).OuterBounds(), (TRect{118, 161, 567, 258}));
        Form2->Hide();
        // The arguments are the new left and top, not a distance. Had the next showing centred the
        // window again, its left would be 300 + 99 = 399 instead of 118.
        Window(0).MoveByPlayer(300, 200);
        Form2->Show();
        EXPECT_EQ(Window(1).OuterBounds().left, 118) << "a later showing stays where it was";
        // The solution window, shown first now, centres on the moved main window.
        Form3->Show();
        const TRect outer = Window(2).OuterBounds();
        EXPECT_EQ(outer.left, 300 + (765 - outer.width) / 2);
        EXPECT_EQ(outer.top, 200 + (556 - outer.height) / 2);
    });
    RunThenClose();
}

TEST_F(GameDesktop, ACentringOffTheScreenEdgeIsClampedToZero) {
    desktop.Post([&] {
        // Centring alone would give -500 + 99 = -401 and -400 + 149 = -251.
        Window(0).MoveByPlayer(-500, -400);
        Form2->Show();
        EXPECT_EQ(Window(1).OuterBounds().left, 0);
        EXPECT_EQ(Window(1).OuterBounds().top, 0);
    });
    RunThenClose();
}

TEST_F(GameDesktop, ShowingAShownWindowBringsItToTheFrontWithoutMovingIt) {
    desktop.Post([&] {
        Form2->Show();
        // Moves the window off its centred place, so that a second centring would be noticed.
        Window(1).MoveByPlayer(40, 50);
        Window(0).Activated(); // the player clicks the board
        // The order runs from the rearmost window to the front one, so back() is the window on
        // top.
        EXPECT_EQ(app.WindowOrder().back(), &Window(0));
        Form1->Image3Click(nullptr);
        EXPECT_EQ(app.WindowOrder().back(), &Window(1));
        EXPECT_TRUE(Form2->Active());
        EXPECT_EQ(Window(1).OuterBounds().left, 40);
        EXPECT_EQ(Window(1).OuterBounds().top, 50);
    });
    RunThenClose();
}

TEST_F(GameDesktop, HidingTheActiveWindowActivatesTheHighestOtherShownOne) {
    desktop.Post([&] {
        Form2->Show();
        Form3->Show();
        Form3->Hide();
        EXPECT_FALSE(Form3->Visible());
        EXPECT_TRUE(Form2->Active());
        Window(0).Activated();
        Form2->Hide(); // not active: the activation stays where it is
        EXPECT_TRUE(Form1->Active());
    });
    RunThenClose();
}

TEST_F(GameDesktop, CloseRequestToASecondaryWindowOnlyHidesIt) {
    // Stays 0 if closing the secondary window ends the loop, because the next event is then never
    // reached.
    int laterEvents = 0;
    desktop.Post([&] {
        Form3->Show();
        Window(2).CloseRequested();
        EXPECT_FALSE(Form3->Visible());
        EXPECT_FALSE(app.Terminated());
    });
    desktop.Post([&] { ++laterEvents; });
    EXPECT_EQ(RunThenClose(), 0);
    EXPECT_EQ(laterEvents, 1);
}

TEST_F(GameDesktop, MinimisingTakesTheShownSecondaryWindowsAlong) {
    desktop.Post([&] {
        Form2->Show();
        ASSERT_TRUE(Form2->Active());
        // From here the two states differ: Visible() is what the form was asked to be, Shown() is
        // whether its window is on the screen. Restoring relies on the first to know which windows
        // to bring back.
        Window(0).Minimised();
        EXPECT_FALSE(Window(1).Shown());
        EXPECT_FALSE(Form2->Active()) << "a window off the screen is not active";
        EXPECT_TRUE(Form2->Visible()) << "still Visible, only off the screen";
        EXPECT_FALSE(Window(2).Shown());
        Window(0).Restored();
        EXPECT_TRUE(Window(1).Shown());
        EXPECT_FALSE(Window(2).Shown()) << "a hidden window stays hidden";
    });
    RunThenClose();
}

TEST_F(GameDesktop, PresentsOnlyWhatChanged) {
    desktop.Post([&] {
        // The first painting comes before the first scripted event.
        EXPECT_EQ(Window(0).Presents(), 1);
        EXPECT_EQ(Window(0).Screen().Pixel(380, 150), clBlue);
    });
    desktop.Post([] {}); // nothing changes: nothing is presented
    desktop.Post([&] {
        EXPECT_EQ(Window(0).Presents(), 1);
        // The change is presented only after this event has ended, so its effect is checked in the
        // next one.
        Form1->SetColor(clLime);
    });
    desktop.Post([&] {
        EXPECT_EQ(Window(0).Presents(), 2);
        EXPECT_EQ(Window(0).Screen().Pixel(380, 150), clLime);
    });
    RunThenClose();
}

TEST(ApplicationEnd, DestroysTheFormsInReverseOrderAndClearsTheirReferences) {
    HeadlessDesktop desktop;
    RecordingForm::destroyed.clear();
    RecordingForm *a = nullptr, *b = nullptr, *c = nullptr;
    {
        TApplication app(desktop, "passerive");
        for (auto [form, name] : {std::pair{&a, "first"}, {&b, "second"}, {&c, "third"}}) {
            // Passes the caller's own pointer by reference, so that the application can fill it
            // now and clear it later. The first form created becomes the main one.
            app.CreateForm(*form);
            (*form)->caption = name;
        }
        desktop.Post([&] {
            b->Show();
            desktop.windows[0]->CloseRequested();
        });
        desktop.Post([] { ADD_FAILURE() << "the loop goes on after the main window closed"; });
        EXPECT_EQ(desktop.Run(app), 0);
        // Checked while the application still exists: the forms are destroyed by the end of Run,
        // not by the application's destructor.
        EXPECT_EQ(RecordingForm::destroyed, (std::vector<std::string>{"third", "second", "first"}));
    }
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
}

TEST(ApplicationErrors, AnErrorInAHandlerIsReportedAndTheLoopGoesOn) {
    for (bool boxesWork : {true, false}) {
        HeadlessDesktop desktop;
        desktop.boxesWork = boxesWork;
        TApplication app(desktop, "passerive");
        TForm* form = nullptr;
        app.CreateForm(form);
        bool after = false;
        desktop.Post([] { throw std::runtime_error("Le bateau a coul\xE9"); });
        // Due at 50 ms, after the posted events, which is why its message comes second in the
        // expected list.
        app.Timers().Schedule(50, [] { throw std::runtime_error("minuterie"); });
        desktop.Post([&] { after = true; });
        testing::internal::CaptureStderr();
        desktop.Run(app);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(after);
        const std::vector<std::string> expected{"Passerive: Le bateau a coul\xE9",
                                                "Passerive: minuterie"};
        if (boxesWork) {
            EXPECT_EQ(desktop.errorBoxes, expected);
            EXPECT_EQ(err, "");
        } else {
            // With no box to show, each message goes to the standard error stream on a line of its
            // own.
            EXPECT_EQ(err, expected[0] + "\n" + expected[1] + "\n");
        }
    }
}

TEST(ApplicationLoop, SleepsUntilTheEarliestTimerAndRunsIt) {
    HeadlessDesktop desktop;
    TApplication app(desktop, "passerive");
    TForm* form = nullptr;
    app.CreateForm(form);
    std::vector<std::int64_t> ranAt;
    app.Timers().Schedule(1000, [&] {
        ranAt.push_back(desktop.Clock().NowMs());
        // The time is a point on the desktop's clock, not a delay: scheduled at 1000 for 3000,
        // this runs at 3000, not 4000. It also shows that a running timer may add another.
        app.Timers().Schedule(3000, [&] { ranAt.push_back(desktop.Clock().NowMs()); });
    });
    app.Timers().Schedule(2000, [&] { ranAt.push_back(desktop.Clock().NowMs()); });
    desktop.Run(app); // the script is over once no timer is left
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1000, 2000, 3000}));
}

} // namespace
