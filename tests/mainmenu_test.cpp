// The main menu scene on the real display: hit testing, clicks, page navigation, the
// graphics toggles, the animated sky and the ways out of the menu.
#include "game/game.h"
#include "game/scenes/mainmenu.h"
#include "game/scenes/scenes.h"
#include "game/scenes/world/_render.h"
#include "globals.h"
#include "harness.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace harness;

namespace {

// Window pixels of the buttons on the main page, with the 380 x 240 start window.
const int CLASSICY = 120;
const int OPTIONSX = 100, OPTIONSY = 200;
const int EXITX = 300, EXITY = 200;

// The graphics page's rows (design y 0, 20, 40, 100 x 20 high; relresy is 1).
const int ROWX = 190;
const int INTERNALRESY = 10, VSYNCY = 30, BACKY = 110;

void startmainmenu(const std::string& gif = TESTDATA + "/gif/four-frames.gif", const std::string& savecfg = "")
{
    startgame(fixtureresources({{"shaders", RESOURCES + "/shaders"}, {"images/sky.gif", gif}}), savecfg);
    nextscene = 0;
    changescene = true;
    runframes();
    ASSERT_EQ(current, &menum);
}

menubutton& button(menupage& page, size_t index) { return *dynamic_cast<menubutton*>(page.items[index]); }
menucolor& swatch(size_t index) { return *dynamic_cast<menucolor*>(graphics.items[index]); }

TEST(MainMenu, HitTestingUsesStrictEdgesOfTheScaledRectangle)
{
    startmainmenu();
    // "classic" is at design x 120, width 110: scaled by 380/360 it covers mapped x 126 to
    // 242, both outside; the mouse maps to design units by the same factor.
    struct {
        int x, y;
        bool hovered;
    } cases[] = {
        {134, CLASSICY, false},                                       // maps to 126, the left edge
        {135, CLASSICY, true},                                        // 127
        {255, CLASSICY, true},                                        // 241
        {256, CLASSICY, false},                                       // 242, the right edge
        {180, 100, false},                                            // the top edge
        {180, 101, true},       {180, 139, true}, {180, 140, false},  // the bottom edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        mousemove(c.x, c.y);
        runframes();
        EXPECT_EQ(button(*memum[0], 0).hover, c.hovered);
        EXPECT_FALSE(button(*memum[0], 0).down);
    }
}

TEST(MainMenu, PressingShowsThePressedStateAndReleasingRunsTheActionOnce)
{
    startmainmenu();
    click(OPTIONSX, OPTIONSY);
    ASSERT_EQ(pagem, 1);
    click(ROWX, 50);  // "graphics"
    ASSERT_EQ(pagem, 2);

    menubutton& vsyncbutton = button(graphics, 3);
    mousemove(ROWX, VSYNCY);
    mousedown();
    runframes();
    EXPECT_TRUE(vsyncbutton.down);
    EXPECT_FALSE(vsyncbutton.hover);
    EXPECT_TRUE(vsync) << "a press alone runs nothing";
    mouseup();
    runframes();
    EXPECT_FALSE(vsync) << "the release ran the action";
    EXPECT_TRUE(vsyncbutton.hover);
    runframes(3);
    EXPECT_FALSE(vsync) << "and only once";
}

TEST(MainMenu, OnlyAReleaseOverTheButtonCounts)
{
    startmainmenu();
    // Pressed over "options" but released elsewhere: nothing.
    mousemove(OPTIONSX, OPTIONSY);
    mousedown();
    runframes();
    mousemove(OPTIONSX, 20);
    mouseup();
    runframes();
    EXPECT_EQ(pagem, 0);
    // Pressed outside and released over it: the action runs.
    mousedown();
    runframes();
    mousemove(OPTIONSX, OPTIONSY);
    mouseup();
    runframes();
    EXPECT_EQ(pagem, 1);
}

TEST(MainMenu, AnActionThatChangesThePageStopsTheStep)
{
    startmainmenu();
    // "graphics" on the options page lies at design y 40, where the graphics page has its
    // "fullscreen" button: the click must not reach that one in the same frame.
    click(OPTIONSX, OPTIONSY);
    mousemove(ROWX, 50);
    mousedown();
    runframes();
    mouseup();
    runframes();
    EXPECT_EQ(pagem, 2);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_FALSE(button(graphics, 5).hover) << "the new page reacts from the next frame";
    runframes();
    EXPECT_TRUE(button(graphics, 5).hover);
}

TEST(MainMenu, OptionsGraphicsBackBackReturnsToTheMainPage)
{
    startmainmenu();
    click(OPTIONSX, OPTIONSY);
    EXPECT_EQ(pagem, 1);
    click(ROWX, 50);
    EXPECT_EQ(pagem, 2);
    click(ROWX, BACKY);
    EXPECT_EQ(pagem, 1);
    click(ROWX, 190);
    EXPECT_EQ(pagem, 0);
    EXPECT_EQ(p, &pagem);
}

TEST(MainMenu, VsyncTogglesTheCapAndItsSwatch)
{
    startmainmenu();
    click(OPTIONSX, OPTIONSY);
    click(ROWX, 50);
    EXPECT_EQ(swatch(2).value, &TRUE);
    click(ROWX, VSYNCY);
    EXPECT_FALSE(vsync);
    EXPECT_EQ(swatch(2).value, &FALSE);
    click(ROWX, VSYNCY);
    EXPECT_TRUE(vsync);
    EXPECT_EQ(swatch(2).value, &TRUE);
    // Back on, the cap holds where the display reports no refresh rate (Xvfb): 60 a second.
    const int FRAMES = 13;
    auto start = std::chrono::steady_clock::now();
    runframes(FRAMES);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, (FRAMES - 1) / 60.0 * 0.95);
}

TEST(MainMenu, InternalResolutionSwitchesTheTargetInTheSameFrame)
{
    startmainmenu();
    SetWindowSize(500, 300);
    runframes();
    // The window changed shape, but hit rectangles keep the start window's scale.
    click(OPTIONSX * 500 / 380, OPTIONSY * 300 / 240);
    ASSERT_EQ(pagem, 1);
    click(ROWX * 500 / 380, 50 * 300 / 240);
    ASSERT_EQ(pagem, 2);
    mousemove(ROWX * 500 / 380, INTERNALRESY * 300 / 240);
    mousedown();
    runframes();
    mouseup();
    runframes();
    EXPECT_FALSE(cfg.internalres);
    EXPECT_EQ(swatch(0).value, &FALSE);
    EXPECT_EQ(rndr.texture.width, 500) << "the target takes the window's size in the frame of the click";
    EXPECT_EQ(rndr.texture.height, 300);
    cfg.save();
    EXPECT_NE(readfile("save.cfg").find("gr.internalres=false\n"), std::string::npos);
}

TEST(MainMenu, TheSwatchStartsGreenEvenWhenTheFileSaidOff)
{
    startmainmenu(TESTDATA + "/gif/four-frames.gif", "gr.internalres=false\n");
    EXPECT_FALSE(cfg.internalres);
    EXPECT_EQ(swatch(0).value, &TRUE);
    // In window-resolution mode the mouse maps to design units by the window's size.
    click(OPTIONSX, OPTIONSY);
    click(ROWX, 50);
    ASSERT_EQ(pagem, 2);
    click(ROWX, INTERNALRESY);
    EXPECT_TRUE(cfg.internalres);
    EXPECT_EQ(swatch(0).value, &TRUE);
}

TEST(MainMenu, TheButtonsThatDoNothingStillReact)
{
    startmainmenu();
    click(OPTIONSX, OPTIONSY);
    click(ROWX, 50);
    config before = cfg;
    for (int x : {115, 335}) {  // "<" and ">"
        mousemove(x * 380 / 360, 80);
        runframes();
        EXPECT_TRUE(button(graphics, x < 200 ? 7 : 9).hover);
        click(x * 380 / 360, 80);
    }
    EXPECT_EQ(pagem, 2);
    EXPECT_EQ(cfg.internalres, before.internalres);
    EXPECT_EQ(dynamic_cast<menutext*>(graphics.items[8])->text, "360x240");
}

TEST(MainMenu, TheSkyAdvancesEverySixthUpdate)
{
    startmainmenu();  // the switch frame drew the menu but did not update it
    std::string output = capturestdout([] { runframes(6 * 5); });
    EXPECT_EQ(output,
              "\x1b[1m\x1b[37m\x1b[41mframe 1\x1b[0m\n"
              "\x1b[1m\x1b[37m\x1b[41mframe 2\x1b[0m\n"
              "\x1b[1m\x1b[37m\x1b[41mframe 3\x1b[0m\n"
              "\x1b[1m\x1b[37m\x1b[41mframe 0\x1b[0m\n"
              "\x1b[1m\x1b[37m\x1b[41mframe 1\x1b[0m\n");
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(nextFrameDataOffset, 1u * 36 * 24 * 4);
    // The shown frame is the one the texture holds: frame 1 is #405060.
    Color sky = targetpixel(180, 60);
    EXPECT_EQ(sky.r, 0x40);
    EXPECT_EQ(sky.g, 0x50);
    EXPECT_EQ(sky.b, 0x60);
}

TEST(MainMenu, AOneFrameSkyStillLogsItsFrame)
{
    startmainmenu(TESTDATA + "/gif/one-frame.gif");
    std::string output = capturestdout([] { runframes(12); });
    EXPECT_EQ(output, "\x1b[1m\x1b[37m\x1b[41mframe 0\x1b[0m\n\x1b[1m\x1b[37m\x1b[41mframe 0\x1b[0m\n");
}

TEST(MainMenu, AMissingSkyLeavesTheBackgroundAndStillLogs)
{
    startmainmenu(TESTDATA + "/gif/no-such.gif");
    EXPECT_EQ(frames, 0);
    std::string output = capturestdout([] { runframes(6); });
    EXPECT_EQ(output, "\x1b[1m\x1b[37m\x1b[41mframe 0\x1b[0m\n");
    Color corner = targetpixel(1, 1);
    EXPECT_EQ(corner.r, clra.r);
    EXPECT_EQ(corner.g, clra.g);
}

TEST(MainMenu, PressedButtonsShowTheirRectangleIdleOnesOnlyTheirLabel)
{
    startmainmenu(TESTDATA + "/gif/one-frame.gif");  // a black sky
    // A target pixel inside "classic" (126 to 242 by 100 to 140) above its label.
    const int x = 238, y = 103;
    mousemove(static_cast<int>(x * (380.0f / 360)), y);
    runframes();
    EXPECT_TRUE(button(*memum[0], 0).hover);
    Color hovered = targetpixel(x, y);
    EXPECT_EQ(hovered.r, 0);
    mousedown();
    runframes();
    Color pressed = targetpixel(x, y);
    EXPECT_NEAR(pressed.r, 180 * 100 / 255, 2);
    EXPECT_NEAR(pressed.b, 150 * 100 / 255, 2);
}

TEST(MainMenu, ClassicGoesBackToTheWorldWithItsMenuClosed)
{
    startmainmenu();
    click(180, CLASSICY);
    EXPECT_EQ(current, &world);
    EXPECT_EQ(page, -1);
    EXPECT_EQ(p, &page);
}

TEST(MainMenu, ExitEndsTheRun)
{
    startmainmenu();
    click(EXITX, EXITY);
    EXPECT_TRUE(quit);
}

}  // namespace
