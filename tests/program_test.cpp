// The real program, driven through the X server like a player would, on an X server of its
// own: keys go to whichever window has the focus, and every new window takes it.
#include "harness.h"
#include "game/scenes/world/tiles.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace harness;

namespace {

TEST(Program, LeftAltF4ExitsCleanlyAndSavesTheSettings)
{
    std::string dir = scratchdir();
    ASSERT_EQ(symlink(RESOURCES.c_str(), "res"), 0);
    PrivateDisplay display;
    ProgramRun run = quitwithaltf4(display, startprogram({GAME_BINARY}, dir, {"DISPLAY=" + display.name()}));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("be warned that"), std::string::npos);
    EXPECT_NE(run.output.find("gl version: 3"), std::string::npos);
    EXPECT_NE(readfile(dir + "/save.cfg").find("gr.internalres=true\n"), std::string::npos);
}

// Window pixels of the buttons of the 380 x 240 window: the mouse maps to design units by
// 360/380 and the hit rectangles are scaled by 380/360 again, so x lands at about design
// x times (380/360) squared, y at design y.
const int ROWX = 200;
const int PAUSEOPTIONSY = 150, PAUSEEXITY = 190;
const int GRAPHICSY = 50, OPTIONSBACKY = 190;
const int INTERNALRESY = 10, GRAPHICSBACKY = 110;
const int CLASSICX = 195, CLASSICY = 120, EXITX = 317, EXITY = 200;

// Width and height from a BMP file's header.
std::pair<int32_t, int32_t> bmpsize(const std::string& file)
{
    std::string bytes = readfile(file);
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {0, 0};
    int32_t width, height;
    memcpy(&width, bytes.data() + 18, 4);
    memcpy(&height, bytes.data() + 22, 4);
    return {width, height};
}

// The game on display, in a scratch working directory of its own with the real resources
// and, when given, a "save.cfg" of that text.
struct Session {
    std::string dir;
    Program game;
    std::string window;  // empty when it never appeared
};

Session startsession(const PrivateDisplay& display, const std::string& settings = "")
{
    Session session;
    session.dir = scratchdir();
    EXPECT_EQ(symlink(RESOURCES.c_str(), "res"), 0);
    if (!settings.empty()) writefile(session.dir + "/save.cfg", settings);
    std::vector<std::string> environment = LINEBUFFERED;
    environment.insert(environment.end(),
                       {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"});
    session.game = startprogram({GAME_BINARY}, session.dir, environment);
    session.window = findwindow(display, session.game.pid);
    return session;
}

// A whole session through the X server: walk, open the pause menu, turn internal resolution
// off on the graphics page, leave for the main menu, come back, leave again and exit.
TEST(Program, APlayedSessionEndsCleanlyAndKeepsItsSettings)
{
    std::string artefacts = std::string(ARTEFACTS_DIR) + "/session";
    std::filesystem::remove_all(artefacts);
    std::filesystem::create_directories(artefacts);
    PrivateDisplay display;
    auto [dir, game, window] = startsession(display);
    ASSERT_FALSE(window.empty()) << "the window never appeared";

    Hands hands(display, game, window, artefacts);
    hands.picture("start");
    hands.hold("w");
    hands.picture("walked");
    hands.hold("Escape");
    hands.picture("pause-menu");
    const struct {
        int x, y;
        const char* picture;  // of what the click leads to
    } clicks[] = {
        {ROWX, PAUSEOPTIONSY, "options"},          {ROWX, GRAPHICSY, "graphics"},
        {ROWX, INTERNALRESY, "internal-res-off"},  {ROWX, GRAPHICSBACKY, "options-again"},
        {ROWX, OPTIONSBACKY, "pause-menu-again"},  {ROWX, PAUSEEXITY, "main-menu"},
        {CLASSICX, CLASSICY, "back-in-the-world"},
    };
    for (const auto& c : clicks) {
        hands.click(c.x, c.y);
        hands.picture(c.picture);
    }
    hands.hold("Escape");
    hands.click(ROWX, PAUSEEXITY);
    hands.picture("main-menu-again");
    hands.click(EXITX, EXITY);

    ProgramRun run = waitprogram(game, 60);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\x1b[33mbe warned that\x1b[0m\n\x1b[1m\x1b[31mERRORS MIGHT OCCUR!!!\x1b[0m\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(readfile(dir + "/save.cfg"), savedsettings(false));
    EXPECT_EQ(bmpsize(dir + "/tilemap.bmp"), std::make_pair(WORLDSIDE, WORLDSIDE));
}

double secondssince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Xvfb reports no refresh rate. The main menu, cheap to draw, would run at hundreds of
// frames a second uncapped; its sky says how many it ran, one line every 6 frames. A slow
// machine runs fewer: only the cap's bound is the game's.
TEST(Program, WhereTheDisplayReportsNoRefreshRateItRunsAtSixtyFrames)
{
    const double MENUSECONDS = 4, SKYFRAMESPERSECOND = 60 / 6.0;
    PrivateDisplay display;
    Session session = startsession(display);
    ASSERT_FALSE(session.window.empty()) << "the window never appeared";
    Hands hands(display, session.game, session.window, "");
    hands.hold("Escape");
    auto menu = std::chrono::steady_clock::now();  // the main menu comes with the click below
    hands.click(ROWX, PAUSEEXITY);
    ASSERT_TRUE(waitforoutput(session.game, SKYFRAME, 1)) << "the main menu never showed its sky";
    std::this_thread::sleep_for(std::chrono::duration<double>(MENUSECONDS));
    ProgramRun run = quitwithaltf4(display, session.game);
    double atmost = secondssince(menu);
    ASSERT_EQ(run.status, 0) << run.output;
    int skyframes = countof(run.output, SKYFRAME);
    EXPECT_LE(skyframes, atmost * SKYFRAMESPERSECOND * 1.1 + 1) << "in at most " << atmost << " s";
}

// A closed terminal, Ctrl+C or a logout: the game ends as after Left Alt + F4, with the
// settings saved and the map picture written. The settings it starts from hold one changed
// value and nothing else, so the whole file comes back only if the game wrote it. (Changing
// it through the menus first would make the test depend on the timing of clicks in a slow
// build; the played session above covers the menus.)
TEST(Program, ASignalEndsTheGameLikeLeftAltF4)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        PrivateDisplay display;
        Session session = startsession(display, "gr.internalres=false\n");
        ASSERT_FALSE(session.window.empty()) << "the window never appeared";
        kill(session.game.pid, signal);
        ProgramRun run = waitprogram(session.game, 60);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(readfile(session.dir + "/save.cfg"), savedsettings(false));
        EXPECT_EQ(bmpsize(session.dir + "/tilemap.bmp"), std::make_pair(WORLDSIDE, WORLDSIDE));
    }
}

TEST(Program, ASecondSignalEndsItAtOnce)
{
    PrivateDisplay display;
    Session session = startsession(display);
    ASSERT_FALSE(session.window.empty()) << "the window never appeared";
    auto start = std::chrono::steady_clock::now();
    // Two of a kind sent at once would arrive as one.
    kill(session.game.pid, SIGTERM);
    kill(session.game.pid, SIGINT);
    ProgramRun run = waitprogram(session.game, 30);
    EXPECT_EQ(run.status, -1) << "it ended normally: " << run.output;
    EXPECT_LT(secondssince(start), 10) << "it hung";
}

TEST(Program, WithoutADisplayItStopsWithOneLine)
{
    std::string dir = scratchdir();
    ASSERT_EQ(symlink(RESOURCES.c_str(), "res"), 0);
    ProgramRun run = runprogram({GAME_BINARY}, dir, {"DISPLAY=:4242", "WAYLAND_DISPLAY"}, 60);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.status, -1) << "it crashed or hung: " << run.output;
    EXPECT_NE(run.output.find("no window could be opened"), std::string::npos) << run.output;
}

}  // namespace
