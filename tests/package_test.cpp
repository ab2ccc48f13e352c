// The game as it ships: the Debian package as Debian's own checker sees it, the entries that
// desktops and software centres read, and the installed launcher's options and the player's
// own map. Slow (a package, a lintian run, real game windows): run once, in the normal build.
#include "globals.h"
#include "harness.h"
#include "installtree.h"
#include "game/scenes/world/tiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <raylib.h>
#include <sstream>

using namespace harness;
using namespace installtree;
namespace fs = std::filesystem;

namespace {

// The source checkout, whose screenshot folder the metainfo must name file by file.
const std::string REPO = VELLMORAN_REPO;
// Bytes before the pixels of the 24-bit BMP the game writes; a world of side 1024 is then 54 + 3
// 145 728 = 3 145 782 bytes.
const size_t BMPHEADER = 54;

// The lines of text that begin with prefix.
std::vector<std::string> lineswith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    // rfind from position 0 can match only at the start, so just the lines beginning with prefix
    // are kept.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// No lines give the empty string the checks compare with; otherwise a failure prints them one per
// row.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A scratch prefix with the game installed into it.
class Installed : public testing::Test {
protected:
    void SetUp() override
    {
        root = scratchdir();
        prefix = root + "/prefix";
        install(prefix);
        // A fatal failure inside install only returns from that helper; this stops SetUp as well,
        // so no test runs against a half-installed prefix.
        ASSERT_FALSE(HasFatalFailure());
        home = root + "/home";
        fs::create_directories(home);
    }
    void TearDown() override
    {
        // A failed test leaves its scratch tree in place to be looked at.
        if (HasFailure()) return;
        // Leave the tree first, so the process does not stand inside what it deletes.
        fs::current_path("/");
        fs::remove_all(root);
    }
    ProgramRun launch(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv = {prefix + "/bin/" + program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // HOME is the scratch home, so the player's data lands under home/.local/share/vellmoran,
        // where the tests look for it.
        return runprogram(argv, root, {"HOME=" + home, "XDG_DATA_HOME", "DISPLAY=:4242"});
    }
    std::string root, prefix, home;
};

// ---- The Debian package -----------------------------------------------------------------------

TEST(Package, LintianFindsNoErrorOrWarning)
{
    std::string packages = scratchdir();
    ProgramRun cpack = runprogram({CPACK, "--config", BUILD + "/CPackConfig.cmake", "-G", "DEB", "-B", packages},
                                  packages, {}, INSTALLSECONDS);
    ASSERT_EQ(cpack.status, 0) << cpack.output;
    std::string deb;
    // Keeps the last .deb found; if none was made, deb stays empty, the version check prints the
    // cpack output and the assertion below stops the test.
    for (const fs::directory_entry& entry : fs::directory_iterator(packages))
        if (entry.path().extension() == ".deb") deb = entry.path().string();
    // The package's version is the game's own.
    EXPECT_EQ(fs::path(deb).filename().string().rfind(std::string("vellmoran_") + VERSION + "_", 0), 0u)
        << cpack.output;
    ASSERT_NE(deb, "");

    ProgramRun lintian =
        runprogram({"/usr/bin/lintian", "--display-level", ">=warning", deb}, packages, {}, INSTALLSECONDS);
    EXPECT_EQ(lintian.status, 0) << lintian.output;
    // A warning that lintian reports without failing its status still fails here, listed line by
    // line.
    EXPECT_EQ(joined(lineswith(lintian.output, "E: ")) + joined(lineswith(lintian.output, "W: ")), "");
}

// ---- Desktops and software centres ----------------------------------------------------------

TEST_F(Installed, TheMetainfoAndTheDesktopEntryValidate)
{
    std::string metainfo = prefix + "/share/metainfo/org.example.vellmoran.metainfo.xml";
    ProgramRun appstream = runprogram({"/usr/bin/appstreamcli", "validate", "--no-net", metainfo}, root);
    EXPECT_EQ(appstream.status, 0) << appstream.output;
    EXPECT_EQ(joined(lineswith(appstream.output, "E: ")) + joined(lineswith(appstream.output, "W: ")), "");
    ProgramRun desktop =
        runprogram({"/usr/bin/desktop-file-validate", prefix + "/share/applications/vellmoran.desktop"}, root);
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // Any output at all fails the test, not only a failing status.
    EXPECT_EQ(desktop.output, "");

    // What it names is there: the desktop entry, the programs, the screenshots, the version.
    std::string text = readfile(metainfo);
    EXPECT_NE(text.find("<launchable type=\"desktop-id\">vellmoran.desktop</launchable>"), std::string::npos);
    EXPECT_NE(text.find(std::string("<release version=\"") + VERSION + "\""), std::string::npos) << text;
    // Every file in the screenshot folder must appear as an image URL ending in its name.
    for (const fs::directory_entry& shot : fs::directory_iterator(REPO + "/docs/screenshots"))
        EXPECT_NE(text.find("/docs/screenshots/" + shot.path().filename().string() + "</image>"), std::string::npos)
            << shot.path();
    // Both programs must be named in the metainfo, installed in bin, and have a gzipped section 6
    // manual page.
    for (const char* program : {"vellmoran", "vellmoran-paintmap"}) {
        EXPECT_NE(text.find(std::string("<binary>") + program + "</binary>"), std::string::npos) << program;
        EXPECT_TRUE(fs::exists(prefix + "/bin/" + program)) << program;
        EXPECT_TRUE(fs::exists(prefix + "/share/man/man6/" + program + ".6.gz")) << program;
    }
}

// ---- The launcher's options -------------------------------------------------------------------

struct OptionCase {
    const char* program;
    std::vector<std::string> arguments;
    // 0 when the option is answered, 2 when the arguments are refused.
    int status;
    const char* output;  // what the output begins with
    bool version;        // and then the game's version and the line's end
};

// Shows a case in googletest's output as the command line it runs.
void PrintTo(const OptionCase& c, std::ostream* out)
{
    *out << c.program;
    for (const std::string& a : c.arguments) *out << " " << a;
}

class Options : public Installed, public testing::WithParamInterface<OptionCase> {};

TEST_P(Options, AreAnsweredWithoutStartingTheGame)
{
    const OptionCase& c = GetParam();
    ProgramRun run = launch(c.program, c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    std::string expected = c.output;
    // For vellmoran --version the expected start is vellmoran, a space, VERSION and a newline.
    if (c.version) expected += std::string(VERSION) + "\n";
    // The output must begin with expected; whatever follows is not checked.
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output;
    EXPECT_EQ(run.output.find("no window could be opened"), std::string::npos) << run.output;
    // Answering or refusing an option must not create the player's resource folder.
    EXPECT_FALSE(fs::exists(home + "/.local/share/vellmoran/res")) << "a mere question set up the game";
}

// Cases are named by index because googletest names allow only letters, digits and underscores.
// Two options together are refused with status 2, not answered.
INSTANTIATE_TEST_SUITE_P(
    Launcher, Options,
    testing::Values(
        OptionCase{"vellmoran", {"--version"}, 0, "vellmoran ", true},
        OptionCase{"vellmoran", {"--help"}, 0, "usage: vellmoran [--help | --version]\n", false},
        OptionCase{
            "vellmoran", {"--fullscreen"}, 2, "vellmoran: the game takes no arguments (not \"--fullscreen\")", false},
        OptionCase{"vellmoran", {"--help", "--version"}, 2, "vellmoran: the game takes no arguments", false},
        OptionCase{"vellmoran-paintmap", {"--version"}, 0, "vellmoran-paintmap ", true},
        OptionCase{"vellmoran-paintmap", {"--help"}, 0, "usage: vellmoran-paintmap <picture> | ", false},
        OptionCase{"vellmoran-paintmap", {"a.png", "b.png"}, 2, "usage: vellmoran-paintmap <picture> | ", false}),
    [](const testing::TestParamInfo<OptionCase>& testinfo) { return "Case" + std::to_string(testinfo.index); });

// ---- The player's own map ---------------------------------------------------------------------

// The colour of tile id in the palette the map painting uses.
Color tilecolour(int id)
{
    Image sheet = LoadImage((RESOURCES + "/images/tilesheetl4.png").c_str());
    // Converting to 8-bit RGBA lets the pixels be read as Color values whatever format the PNG was
    // stored in.
    ImageFormat(&sheet, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // Pixel id in reading order; id must be below the sheet's pixel count.
    Color c = static_cast<Color*>(sheet.data)[id];
    UnloadImage(sheet);
    return c;
}

// Whether every pixel of the 24-bit tilemap.bmp the game writes has the colour c.
bool allofcolour(const std::string& bmp, Color c)
{
    // A file of any other size is refused at once; rows of 1024 × 3 bytes need no BMP padding.
    if (bmp.size() != BMPHEADER + static_cast<size_t>(WORLDSIDE) * WORLDSIDE * 3) return false;
    // BMP stores blue, green, red; row order does not matter when every pixel must match.
    for (size_t k = BMPHEADER; k < bmp.size(); k += 3)
        if (static_cast<uint8_t>(bmp[k]) != c.b || static_cast<uint8_t>(bmp[k + 1]) != c.g ||
            static_cast<uint8_t>(bmp[k + 2]) != c.r)
            return false;
    return true;
}

TEST_F(Installed, ThePlayersOwnMapIsPlayedUntilItIsRemoved)
{
    // Its palette colour fills the whole painted world, which makes the saved picture recognisable
    // as the player's map.
    const int SAND = 18;
    Color sand = tilecolour(SAND);
    Image painted = GenImageColor(WORLDSIDE, WORLDSIDE, sand);
    ASSERT_TRUE(ExportImage(painted, (root + "/mine.png").c_str()));
    UnloadImage(painted);

    ProgramRun paint = launch("vellmoran-paintmap", {"mine.png"});
    ASSERT_EQ(paint.status, 0) << paint.output;
    std::string own = home + "/.local/share/vellmoran", map = own + "/res/images/coolworld.png";
    EXPECT_NE(paint.output.find("remove " + map + " to play the installed map again"), std::string::npos)
        << paint.output;
    // symlink_status does not follow links, so the player's map must be a file of its own, not a
    // link into the installed tree.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(map)));
    // Everything else still comes from the installed tree.
    std::string resources = fs::canonical(prefix + "/share/games/vellmoran/res");
    for (const char* path : {"images/tilesheet.png", "shaders/tile.fs", "fonts/dos.fnt", "defaultplayer/player.json"}) {
        EXPECT_TRUE(fs::is_symlink(own + "/res/" + path)) << path;
        EXPECT_EQ(fs::read_symlink(own + "/res/" + path), resources + "/" + path);
    }

    std::string installedmap = readfile(resources + "/images/coolworld.png");
    // Plays on a private display, quits with Alt+F4, and returns the world picture the game saves
    // on closing.
    auto play = [&] {
        PrivateDisplay display;
        Program game = startprogram({prefix + "/bin/vellmoran"}, root,
                                    {"DISPLAY=" + display.name(), "HOME=" + home, "XDG_DATA_HOME"});
        ProgramRun run = quitwithaltf4(display, game);
        EXPECT_EQ(run.status, 0) << run.output;
        return readfile(own + "/tilemap.bmp");
    };
    EXPECT_TRUE(allofcolour(play(), sand)) << "the game did not play on the player's map";
    EXPECT_EQ(readfile(resources + "/images/coolworld.png"), installedmap) << "the installed map was changed";

    // Without the player's map the game goes back to the installed one and relinks it.
    fs::remove(map);
    std::string world = play();
    // Checked on its own because allofcolour is also false for a picture of the wrong size.
    EXPECT_EQ(world.size(), BMPHEADER + static_cast<size_t>(WORLDSIDE) * WORLDSIDE * 3);
    EXPECT_FALSE(allofcolour(world, sand)) << "the player's map was still played";
    EXPECT_TRUE(fs::is_symlink(map));
    EXPECT_EQ(fs::read_symlink(map), resources + "/images/coolworld.png");
}

}  // namespace
