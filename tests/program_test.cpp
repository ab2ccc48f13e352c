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

// Runs a command of the X tools, which must succeed.
void shell(const std::string& command) { EXPECT_EQ(system(command.c_str()), 0) << command; }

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

const char SKYFRAME[] = "\x1b[41mframe ";  // the main menu's line at every frame of its sky
const char F3LINE[] = "\x1b[41mf3 ";       // the world's line when F3 is released

// The player's hands on the X server. The game polls its input once a frame, so each press
// and each release is followed by a wait for a frame to have seen it (see settle).
class Hands {
public:
    Hands(const PrivateDisplay& server, const Program& running, const std::string& id, const std::string& artefactsdir)
        : xdotool("DISPLAY=" + server.name() + " xdotool "),
          display(server),
          game(running),
          window(id),
          artefacts(artefactsdir)
    {
        shell(xdotool + "windowfocus --sync " + window);
    }
    void hold(const std::string& key)
    {
        shell(xdotool + "keydown " + key);
        settle();
        shell(xdotool + "keyup " + key);
        settle();
    }
    void click(int x, int y)
    {
        shell(xdotool + "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
              " mousedown 1");
        settle();
        shell(xdotool + "mouseup 1");
        settle();
    }
    // A picture of the screen after each step, kept with the build's test artefacts.
    void picture(const std::string& step)
    {
        char name[16];
        snprintf(name, sizeof name, "%02d-", ++steps);
        shell("import -display " + display.name() + " -window " + window + " '" + artefacts + "/" + name + step +
              ".png'");
    }

private:
    // Returns once an update has run that saw all the input sent before. The main menu shows
    // a line every few frames: the first one after now comes from a frame that polled the
    // input after it was sent, and the next one from an update after that poll. The world
    // shows a line when F3 is released, which takes one frame that sees F3 down, and so every
    // input sent before it, and another that sees it up; a tap too short for any frame to see
    // it down shows nothing, and is tapped again. A game that has ended has seen all it will.
    void settle()
    {
        for (int tap = 0; tap < TAPS && !ended(game); tap++) {
            std::string before = outputsofar(game);
            int f3 = countof(before, F3LINE), sky = countof(before, SKYFRAME);
            shell(xdotool + "keydown F3 sleep 0.05 keyup F3");
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TAPSECONDS);
            while (std::chrono::steady_clock::now() < deadline) {
                std::string now = outputsofar(game);
                if (countof(now, F3LINE) > f3 || countof(now, SKYFRAME) >= sky + 2 || ended(game)) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (!ended(game)) ADD_FAILURE() << "the game showed no sign of a frame";
    }

    static constexpr int TAPS = 20, TAPSECONDS = 5;
    std::string xdotool;
    const PrivateDisplay& display;
    const Program& game;
    std::string window, artefacts;
    int steps = 0;
};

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
    environment.insert(environment.end(), {"DISPLAY=" + display.name(), "ASAN_OPTIONS=verify_asan_link_order=0"});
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
    ProgramRun run = runprogram({GAME_BINARY}, dir, {"DISPLAY=:4242", "WAYLAND_DISPLAY"}, 60);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.status, -1) << "it crashed or hung: " << run.output;
    EXPECT_NE(run.output.find("no window could be opened"), std::string::npos) << run.output;
}

}  // namespace
