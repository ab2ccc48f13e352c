// The Windows build's vellmoran.exe under wine, driven through an X server of each test's own
// as a player would, and held against the Linux build's game run the same way: the same start
// view, the same world grown from noise. Run by the Windows build's ctest (tests/windows),
// which names that build in VELLMORAN_WINDOWS_BUILD.
#include "game/game.h"
#include "game/scenes/world/_render.h"
#include "game/scenes/world/tiles.h"
#include "harness.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace harness;
namespace fs = std::filesystem;

namespace {

const char WINE[] = "/usr/bin/wine";
const char WINEBOOT[] = "/usr/bin/wineboot";
const char WINESERVER[] = "/usr/bin/wineserver";
const char IMPORT[] = "/usr/bin/import";
const char XDOTOOL[] = "/usr/bin/xdotool";

const double SETTLE_SECONDS = 6;  // from the window's appearing to the player standing still
const double WALK_SECONDS = 3;
// A channel that differs by more than this between two pictures differs to the eye.
const int VISIBLE = 48;
// The game repaints its tiles and sky once every 61 frames and is otherwise still: the start
// view of the Windows build is looked for, among pictures taken this far apart and for this
// long, at the moment that shows the one the Linux build showed. The two may differ only by
// what rounding in the graphics driver makes of their pixels.
const double LOOK_EVERY_SECONDS = 0.3;
const double LOOK_FOR_SECONDS = 12;
const double SAME_VIEW_TOLERANCE = 0.01;
// What sprinting forward changes of the view, at the least, and against what standing still
// for as long changes (the sky drifts, grass and water are repainted).
const double WALKED_AT_LEAST = 0.06;
const double WALKED_OVER_STOOD = 2;

std::string windowsbuild()
{
    const char* dir = getenv("VELLMORAN_WINDOWS_BUILD");
    return dir ? dir : "";
}

// A wine prefix of the run's own, made before the first test and removed after the last: a
// prefix that wine used with an X server that has gone fails to start the next program.
class WinePrefix : public ::testing::Environment {
public:
    static std::string path;
    void SetUp() override
    {
        ASSERT_FALSE(windowsbuild().empty()) << "VELLMORAN_WINDOWS_BUILD names no Windows build";
        char name[] = "/tmp/vellmoran-wine-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        path = name;
        PrivateDisplay display;
        ProgramRun boot = runprogram({WINEBOOT, "--init"}, "/", environment(display), 300);
        ASSERT_EQ(boot.status, 0) << boot.output;
        runprogram({WINESERVER, "--wait"}, "/", environment(display), 60);
    }
    void TearDown() override
    {
        if (!path.empty()) fs::remove_all(path);
    }
    static std::vector<std::string> environment(const PrivateDisplay& display)
    {
        return {"DISPLAY=" + display.name(), "WINEPREFIX=" + path, "WINEDEBUG=-all"};
    }
};
std::string WinePrefix::path;
const auto* const wineprefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

// A test's display with the wine of the run on it. Wine's own processes (its server and its
// desktop) outlive the program; they are ended before the display goes.
class WineDisplay {
public:
    ~WineDisplay() { runprogram({WINESERVER, "--kill"}, "/", environment(), 60); }
    std::vector<std::string> environment() const { return WinePrefix::environment(display); }
    const PrivateDisplay& x() const { return display; }

private:
    PrivateDisplay display;
};

// One game on a display, in a working directory with a "res" there.
struct Game {
    std::string dir;
    Program program;
    std::string window;  // empty when it never appeared
};

std::string linkedresources(const std::string& dir, const std::string& resources)
{
    fs::create_directory_symlink(resources, fs::path(dir) / "res");
    return dir;
}

Game startlinux(const PrivateDisplay& display, const std::string& resources, const std::string& settings = "")
{
    Game game;
    game.dir = linkedresources(scratchdir(), resources);
    if (!settings.empty()) writefile(game.dir + "/save.cfg", settings);
    game.program = startprogram({GAME_BINARY}, game.dir, {"DISPLAY=" + display.name()});
    game.window = findwindow(display, game.program.pid);
    return game;
}

Game startwindows(const WineDisplay& display, const std::string& dir, const std::string& exe)
{
    Game game{dir, startprogram({WINE, exe}, dir, display.environment()), ""};
    game.window = findwindow(display.x(), game.program.pid);
    return game;
}

std::string windowsgame() { return windowsbuild() + "/vellmoran.exe"; }

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The window's picture as the X server shows it, kept as <name>.png with the Windows build's
// test artefacts.
Image picture(const PrivateDisplay& display, const std::string& window, const std::string& name)
{
    fs::path artefacts = fs::path(windowsbuild()) / "artefacts" / "windowsprogram";
    fs::create_directories(artefacts);
    std::string file = artefacts / (name + ".png");
    ProgramRun run = runprogram({IMPORT, "-display", display.name(), "-window", window, file}, "/");
    EXPECT_EQ(run.status, 0) << run.output;
    Image image = LoadImage(file.c_str());
    ImageFormat(&image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return image;
}

// The window's rows above the status bar, which the game draws at the foot of its design
// space, as high as its picture; the window is as high as that space at start.
Image worldview(const Image& window)
{
    Image bar = LoadImage((RESOURCES + "/images/menubar.png").c_str());
    Rectangle place = bardestination(static_cast<float>(bar.height), window.width, window.height);
    UnloadImage(bar);
    return ImageFromImage(window, {0, 0, static_cast<float>(window.width), place.y});
}

// The share of the pixels of two pictures of one size in which some channel differs visibly.
double differing(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height || !a.data || !b.data) return 1;
    const unsigned char* p = static_cast<const unsigned char*>(a.data);
    const unsigned char* q = static_cast<const unsigned char*>(b.data);
    int pixels = a.width * a.height, count = 0;
    for (int i = 0; i < pixels; i++) {
        bool visible = false;
        for (int c = 0; c < 3; c++) visible = visible || std::abs(p[i * 4 + c] - q[i * 4 + c]) > VISIBLE;
        count += visible;
    }
    return count / static_cast<double>(pixels);
}

// Of the pictures of the window taken while the game runs on, the least share of pixels in
// which its view above the status bar (whose gauges shimmer) differs from the given one.
double leastdifferingview(const PrivateDisplay& display, const std::string& window, const Image& view)
{
    double least = 1;
    for (double looked = 0; looked < LOOK_FOR_SECONDS && least > SAME_VIEW_TOLERANCE; looked += LOOK_EVERY_SECONDS) {
        Image now = picture(display, window, "start-windows");
        Image nowview = worldview(now);
        least = std::min(least, differing(nowview, view));
        UnloadImage(nowview);
        UnloadImage(now);
        pause(LOOK_EVERY_SECONDS);
    }
    return least;
}

// Holds the keys (xdotool's names) for a while, then lets them go in the reverse order.
void hold(const PrivateDisplay& display, const std::string& window, const std::vector<std::string>& keys,
          double seconds)
{
    std::string command = "DISPLAY=" + display.name() + " " + XDOTOOL + " windowfocus --sync " + window;
    for (const std::string& key : keys) command += " keydown " + key;
    command += " sleep " + std::to_string(seconds);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) command += " keyup " + *key;
    command += " sleep 0.3";
    EXPECT_EQ(system(command.c_str()), 0) << command;
}

// The settings of the player whose field of view is 70, as the game writes them.
std::string settingswithfov70()
{
    std::string text = savedsettings();
    return text.replace(text.find("gr.fov=80"), 9, "gr.fov=70");
}

// The start view, the same as the Linux build's; walking; Left Alt + F4; and save.cfg written
// whole over the one the game started from (Windows' C library renames nothing over a file).
TEST(WindowsProgram, ShowsTheLinuxStartViewWalksAndEndsWithLeftAltF4)
{
    // Settings the game reads, with a tail that only a whole new file replaces.
    const std::string SETTINGS = "gr.fov=70\n" + std::string(4096, '#') + "\n";
    PrivateDisplay linuxdisplay;
    Game linux = startlinux(linuxdisplay, RESOURCES, SETTINGS);
    ASSERT_FALSE(linux.window.empty()) << "the Linux game's window never appeared";
    pause(SETTLE_SECONDS);
    Image linuxstart = picture(linuxdisplay, linux.window, "start-linux");
    Image linuxview = worldview(linuxstart);
    EXPECT_EQ(quitwithaltf4(linuxdisplay, linux.program).status, 0);

    WineDisplay display;
    std::string dir = linkedresources(scratchdir(), RESOURCES);
    writefile(dir + "/save.cfg", SETTINGS);
    Game game = startwindows(display, dir, windowsgame());
    ASSERT_FALSE(game.window.empty()) << "the window never appeared: " << waitprogram(game.program, 0).output;
    double fromlinux = leastdifferingview(display.x(), game.window, linuxview);
    EXPECT_LT(fromlinux, SAME_VIEW_TOLERANCE);

    Image stood = picture(display.x(), game.window, "stood");
    pause(WALK_SECONDS);
    Image still = picture(display.x(), game.window, "still");
    hold(display.x(), game.window, {"Shift_L", "w"}, WALK_SECONDS);
    Image walked = picture(display.x(), game.window, "sprinted");
    double standing = differing(stood, still), walking = differing(still, walked);
    EXPECT_GT(walking, WALKED_AT_LEAST);
    EXPECT_GT(walking, WALKED_OVER_STOOD * standing);
    printf("pixels that differ visibly: start view from Linux's %.3f, standing %.3f, sprinting %.3f\n", fromlinux,
           standing, walking);

    ProgramRun run = quitwithaltf4(display.x(), game.program);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("be warned that"), std::string::npos) << run.output;
    EXPECT_EQ(readfile(dir + "/save.cfg"), settingswithfov70());
    EXPECT_EQ(entriesin(dir), 3) << "save.cfg, tilemap.bmp and res, and nothing else";
    for (Image* image : {&linuxstart, &linuxview, &stood, &still, &walked}) UnloadImage(*image);
}

// Every real resource but the painted map, so that the world grows from noise.
std::string resourceswithoutpaintedmap()
{
    std::vector<std::pair<std::string, std::string>> links;
    for (const auto& entry : fs::recursive_directory_iterator(RESOURCES)) {
        std::string file = fs::relative(entry.path(), RESOURCES).string();
        if (entry.is_regular_file() && file != "images/coolworld.png") links.emplace_back(file, entry.path().string());
    }
    return fixtureresources(links);
}

// Ctrl+C in the console (SIGINT reaches the program as CTRL_C_EVENT) ends it as Left Alt + F4
// does; and the world grown from noise is the Linux build's to the byte.
TEST(WindowsProgram, CtrlCEndsItAndTheWorldGrownFromNoiseIsLinuxs)
{
    std::string resources = resourceswithoutpaintedmap();
    PrivateDisplay linuxdisplay;
    Game linux = startlinux(linuxdisplay, resources);
    ASSERT_FALSE(linux.window.empty()) << "the Linux game's window never appeared";
    ASSERT_EQ(quitwithaltf4(linuxdisplay, linux.program).status, 0);
    std::string linuxmap = readfile(linux.dir + "/tilemap.bmp");
    ASSERT_EQ(linuxmap.size(), 54u + 3u * WORLDSIDE * WORLDSIDE);

    WineDisplay display;
    std::string dir = linkedresources(scratchdir(), resources);
    Game game = startwindows(display, dir, windowsgame());
    ASSERT_FALSE(game.window.empty()) << "the window never appeared: " << waitprogram(game.program, 0).output;
    pause(SETTLE_SECONDS);
    kill(game.program.pid, SIGINT);
    ProgramRun run = waitprogram(game.program, 60);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("is missing"), std::string::npos) << run.output;
    EXPECT_EQ(readfile(dir + "/save.cfg"), savedsettings());
    EXPECT_TRUE(readfile(dir + "/tilemap.bmp") == linuxmap) << "tilemap.bmp differs from the Linux build's";
    fs::remove_all(resources);
}

// Started from a shortcut or a command prompt elsewhere, it runs in its own folder, where
// res/ is, and keeps its files there.
TEST(WindowsProgram, StartedFromAnotherFolderItFindsItsOwn)
{
    std::string folder = linkedresources(scratchdir(), RESOURCES);
    fs::copy_file(windowsgame(), fs::path(folder) / "vellmoran.exe");
    std::string elsewhere = scratchdir();
    WineDisplay display;
    Game game = startwindows(display, elsewhere, folder + "/vellmoran.exe");
    ASSERT_FALSE(game.window.empty()) << "the window never appeared: " << waitprogram(game.program, 0).output;
    ProgramRun run = quitwithaltf4(display.x(), game.program);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Failed to open file"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("save.cfg and tilemap.bmp are kept beside the game"), std::string::npos) << run.output;
    EXPECT_EQ(readfile(folder + "/save.cfg"), savedsettings());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "tilemap.bmp"));
    EXPECT_EQ(entriesin(elsewhere), 0);
}

// A save.cfg over the size a settings file may have is refused unread, in one line, as on
// Linux; the game starts with the default settings and saves them in its place.
TEST(WindowsProgram, ASaveFileOverItsSizeLimitIsNotRead)
{
    std::string folder = linkedresources(scratchdir(), RESOURCES);
    fs::copy_file(windowsgame(), fs::path(folder) / "vellmoran.exe");
    writefile(folder + "/save.cfg", "gr.fov=70\n" + std::string(100000, 'x'));
    WineDisplay display;
    Game game = startwindows(display, folder, folder + "/vellmoran.exe");
    ASSERT_FALSE(game.window.empty()) << "the window never appeared: " << waitprogram(game.program, 0).output;
    ProgramRun run = quitwithaltf4(display.x(), game.program);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("save.cfg is over 65536 bytes: not read, the default settings are used"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(readfile(folder + "/save.cfg"), savedsettings());
}

}  // namespace
