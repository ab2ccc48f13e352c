// The world's controls on the real display: the pause menu, the overlay keys, the reload
// key, tile sheets by altitude, the clock, the way to the main menu and back, and memory
// over many reloads.
#include "game/scenes/mainmenu.h"
#include "game/scenes/world/_render.h"
#include "game/scenes/world/_texturegen.h"
#include "game/scenes/world/_update.h"
#include "globals.h"
#include "harness.h"
#include "term.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <raymath.h>
#include <unistd.h>

using namespace harness;

namespace {

// Window pixels of the pause page's buttons (design y 20, 60, 90, 140, 180; 20 high).
const int ROWX = 190;
const int RETURNY = 30, SAVEY = 70, LOADY = 100, OPTIONSY = 150, EXITY = 190;

menubutton& pausebutton(size_t index) { return *dynamic_cast<menubutton*>(menu[0]->items[index]); }

class WorldControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        startgame();
        runframes(3);
    }
};

TEST_F(WorldControls, EscapeOpensAndClosesThePauseMenu)
{
    tap(KEY_ESCAPE);
    EXPECT_EQ(page, 0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(page, -1);
    tap(KEY_ESCAPE);
    click(ROWX, OPTIONSY);
    EXPECT_EQ(page, 1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(page, -1) << "Escape closes the menu from any page";
    tap(KEY_ESCAPE);
    click(ROWX, RETURNY);
    EXPECT_EQ(page, -1);
}

TEST_F(WorldControls, SaveAndLoadChangeNothing)
{
    tap(KEY_ESCAPE);
    Vector3 position = world.camera.position;
    std::string settings = (cfg.save(), readfile("save.cfg"));
    click(ROWX, SAVEY);
    click(ROWX, LOADY);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(current, &world);
    EXPECT_NEAR(Vector3Distance(world.camera.position, position), 0, 1e-5);
    cfg.save();
    EXPECT_EQ(readfile("save.cfg"), settings);
}

TEST_F(WorldControls, OptionsEndsTheMenuPassOfThatUpdate)
{
    tap(KEY_ESCAPE);
    mousemove(ROWX, OPTIONSY);
    mousedown();
    runframes();
    pausebutton(4).hover = true;  // "exit", which the mouse is not over
    mouseup();
    runframes();
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(pausebutton(4).hover) << "the buttons after \"options\" were not processed";
}

TEST_F(WorldControls, TheOptionPagesLeadBackToThePausePage)
{
    tap(KEY_ESCAPE);
    click(ROWX, OPTIONSY);
    click(ROWX, 50);  // "graphics"
    EXPECT_EQ(page, 2);
    click(ROWX, 110);  // "back"
    EXPECT_EQ(page, 1);
    click(ROWX, 190);  // "back"
    EXPECT_EQ(page, 0);
    EXPECT_EQ(current, &world);
}

TEST_F(WorldControls, TheWorldGoesOnWhileTheMenuIsOpen)
{
    tap(KEY_ESCAPE);
    Vector3 before = world.camera.position;
    float clock = y;
    keydown(KEY_W);
    runframes(70);
    keyup(KEY_W);
    EXPECT_NEAR(Vector3Distance(world.camera.position, before), 0.7f, 0.01f);
    EXPECT_GT(y, clock) << "the textures ticked";
    EXPECT_EQ(page, 0);
}

TEST_F(WorldControls, F1AndF3ToggleTheOverlaysAndLogTheirOldValue)
{
    std::string output = capturestdout([] {
        tap(KEY_F1);
        tap(KEY_F3);
        tap(KEY_F1);
    });
    EXPECT_NE(output.find("\x1b[41mf1 1\x1b[0m\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\x1b[41mf3 0\x1b[0m\n"), std::string::npos);
    EXPECT_NE(output.find("\x1b[41mf1 0\x1b[0m\n"), std::string::npos);
    EXPECT_TRUE(f1);
    EXPECT_TRUE(f3);
    // A key held down does nothing until it is released.
    keydown(KEY_F1);
    runframes(3);
    EXPECT_TRUE(f1);
    keyup(KEY_F1);
    runframes();
    EXPECT_FALSE(f1);
}

TEST_F(WorldControls, ExitGoesToTheMainMenuAndClassicComesBackUnchanged)
{
    keydown(KEY_W);
    runframes(30);
    keyup(KEY_W);
    runframes();
    tap(KEY_ESCAPE);
    click(ROWX, EXITY);
    ASSERT_EQ(current, &menum);
    EXPECT_EQ(page, -1);
    EXPECT_EQ(pagem, 0);
    Vector3 position = world.camera.position;
    float clock = y, hours = hourcycle;
    char part = daytime;
    runframes(200);   // the world stands still meanwhile
    click(180, 120);  // "classic"
    ASSERT_EQ(current, &world);
    EXPECT_EQ(page, -1);
    EXPECT_EQ(p, &page);
    EXPECT_NEAR(Vector3Distance(world.camera.position, position), 0, 1e-5);
    EXPECT_EQ(y, clock);
    EXPECT_EQ(hourcycle, hours);
    EXPECT_EQ(daytime, part);
}

// The clock: the first update ticks, then every 61st; the day moves on after 1001 ticks.
TEST(WorldClock, TicksEverySixtyFirstUpdateAndTheDayMovesOn)
{
    startgame();
    EXPECT_EQ(texturesupdt, 120);
    float start = y;
    runupdates();
    EXPECT_EQ(texturesupdt, 0);
    EXPECT_NEAR(y, start + 0.1f, 1e-6);
    runupdates(60);
    EXPECT_NEAR(y, start + 0.1f, 1e-6) << "no tick in the next sixty updates";
    runupdates();
    EXPECT_NEAR(y, start + 0.2f, 1e-6);
    runupdates(61 * 1000 + 1 - 62 - 1);
    EXPECT_EQ(daytime, 2) << "one update before the 1001st tick";
    EXPECT_GT(hourcycle, 0.99f);
    runupdates();
    EXPECT_EQ(daytime, 3);
    EXPECT_EQ(hourcycle, 0);
}

// The sheet follows the height of the feet, one level per update.
TEST_F(WorldControls, TileSheetsByAltitude)
{
    struct {
        float before, after;
        const char* sheet;
    } cases[] = {
        {149.5f, 150.4f, "res/images/tilesheetl1.png"},
        {150.5f, 149.4f, "res/images/tilesheet.png"},
        {199.5f, 200.4f, "res/images/tilesheetl2.png"},
        {200.5f, 199.4f, "res/images/tilesheetl1.png"},
        {279.5f, 280.4f, "res/images/tilesheetl3.png"},
        {280.5f, 279.4f, "res/images/tilesheetl2.png"},
        {359.5f, 360.4f, "res/images/tilesheetl4.png"},
        {360.5f, 359.4f, "res/images/tilesheetl3.png"},
        {100.0f, 400.0f, "res/images/tilesheetl1.png"},  // a leap crosses one level at a time
        {120.0f, 120.5f, nullptr},
    };
    for (const auto& c : cases) {
        sheetfile = nullptr;
        world.player.y = c.before;
        world.camera.position.y = world.camera.target.y = c.after + 1.6f;
        yaccel = 0;
        runupdates();
        if (c.sheet) {
            EXPECT_STREQ(sheetfile, c.sheet) << c.before << " to " << c.after;
        } else {
            EXPECT_EQ(sheetfile, nullptr);
        }
    }
    EXPECT_EQ(sheet.width, tilesheet.width);
    EXPECT_EQ(sheet.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
}

TEST_F(WorldControls, F11ReloadsTheShaderAndThePaintedMap)
{
    level.setvalue(4);
    std::string output = capturestdout([] { tap(KEY_F11); });
    level.setvalue(1);
    EXPECT_NE(output.find("size: 1'024, format: 1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("terrain gen cycles: "), std::string::npos);
    EXPECT_NE(tilemaploc, -1);
    EXPECT_NE(fragcolorloc, -1);
    EXPECT_FALSE(world.mustupdate);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer makes each reload slow, and it holds freed memory back for a while to catch
// late uses of it, so resident memory grows there whatever the game does. Its leak check
// catches what is never released; the comparison is made in the normal build.
const bool MEASURED = false;
const int RELOADS = 300, SWITCHES = 100;
#else
const bool MEASURED = true;
const int RELOADS = 1000, SWITCHES = 200;
#endif

// Reloads and sheet switches release what they replace.
TEST_F(WorldControls, ReloadsAndSheetSwitchesDoNotGrowMemory)
{
    auto reload = [] {
        keydown(KEY_F11);
        runupdates();
        keyup(KEY_F11);
        runupdates();
    };
    auto climb = [] {
        world.player.y = 149.5f;
        world.camera.position.y = world.camera.target.y = 152.0f;
        yaccel = 0;
        runupdates();
        world.player.y = 150.5f;
        world.camera.position.y = world.camera.target.y = 151.0f;
        runupdates();
    };
    for (int i = 0; i < 50; i++) reload();
    for (int i = 0; i < 25; i++) climb();
    long settled = residentkilobytes();
    for (int i = 50; i < RELOADS; i++) reload();
    for (int i = 25; i < SWITCHES / 2; i++) climb();
    long after = residentkilobytes();
    if (!MEASURED) GTEST_SKIP() << "resident memory is compared in the normal build";
    EXPECT_LT(after, settled * 105 / 100) << settled << " kB after the first 50, " << after << " kB at the end";
}

}  // namespace
