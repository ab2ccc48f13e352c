// The settings file: what each kind of line does to the settings, and what is written back.
#include "config.h"
#include "harness.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using harness::readfile;
using harness::writefile;

namespace {

const std::string DEFAULT_TEXT = harness::savedsettings();

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { harness::scratchdir(); }
};

TEST_F(ConfigTest, NoFileGivesDefaultsAndWritesTheDefaultText)
{
    config c;
    EXPECT_TRUE(c.firstlaunch);
    EXPECT_TRUE(c.internalres);
    EXPECT_EQ(c.fov, 80);
    c.save();
    EXPECT_EQ(readfile("save.cfg"), DEFAULT_TEXT);
}

struct LoadCase {
    const char* name;
    const char* file;
    void (*check)(const config&);
};

const LoadCase LOAD_CASES[] = {
    {"scale zero is still true", "gr.scale=0\n", [](const config& c) { EXPECT_TRUE(c.scale); }},
    {"space before = is another key", "gr.fov =90\n", [](const config& c) { EXPECT_EQ(c.fov, 80); }},
    {"capitalised True is false", "gr.internalres=True\n", [](const config& c) { EXPECT_FALSE(c.internalres); }},
    {"1 is false for a boolean", "gr.internalres=1\n", [](const config& c) { EXPECT_FALSE(c.internalres); }},
    {"true sets a boolean", "health.sleep=true\nhealth.break=true\n",
     [](const config& c) { EXPECT_TRUE(c.healthsleep && c.healthbreak); }},
    {"carriage returns make booleans false, numbers still read", "gr.internalres=true\r\ngr.fov=90\r\n",
     [](const config& c) {
         EXPECT_FALSE(c.internalres);
         EXPECT_EQ(c.fov, 90);
     }},
    {"numbers keep their low 16 bits", "gr.fov=70000\n", [](const config& c) { EXPECT_EQ(c.fov, 4464); }},
    {"a number without digits is 0", "gr.fov=abc\n", [](const config& c) { EXPECT_EQ(c.fov, 0); }},
    {"leading spaces and a sign", "gr.distance=  -7x\ngr.resolution=+3\n",
     [](const config& c) {
         EXPECT_EQ(c.viewdistance, -7);
         EXPECT_EQ(c.resolution, 3);
     }},
    {"the endpoint keeps a further =", "svr.item=host=a:1\n",
     [](const config& c) { EXPECT_EQ(c.itemserver, "host=a:1"); }},
    {"the last of repeated keys counts", "gr.fov=10\ngr.fov=20\n", [](const config& c) { EXPECT_EQ(c.fov, 20); }},
    {"comments, empty lines and lines without = are skipped", "#gr.fov=10\n\ngr.fov\ngr.fov=33",
     [](const config& c) { EXPECT_EQ(c.fov, 33); }},
    {"a file read clears firstlaunch", "", [](const config& c) { EXPECT_FALSE(c.firstlaunch); }},
    {"an empty value", "svr.item=\n", [](const config& c) { EXPECT_EQ(c.itemserver, ""); }},
};

TEST_F(ConfigTest, LoadCases)
{
    for (const LoadCase& test : LOAD_CASES) {
        SCOPED_TRACE(test.name);
        writefile("save.cfg", test.file);
        config c;
        test.check(c);
    }
}

TEST_F(ConfigTest, NulBytesInTheFile)
{
    writefile("save.cfg", std::string("gr.fov=12\0"
                                      "9\ngr.distance=5\n",
                                      25));
    config c;
    EXPECT_EQ(c.fov, 12);
    EXPECT_EQ(c.viewdistance, 5);
}

TEST_F(ConfigTest, CrtModeIsReadButNotWrittenBack)
{
    writefile("save.cfg", "gr.crtmode=true\n");
    config c;
    EXPECT_TRUE(c.crtmode);
    c.save();
    EXPECT_EQ(readfile("save.cfg"), DEFAULT_TEXT);
}

TEST_F(ConfigTest, SavedSettingsReadBackUnchanged)
{
    config c;
    c.internalres = false;
    c.healthbreak = true;
    c.fov = -12;
    c.itemserver = "example:1=2";
    c.save();
    config again;
    EXPECT_FALSE(again.internalres);
    EXPECT_TRUE(again.healthbreak);
    EXPECT_EQ(again.fov, -12);
    EXPECT_EQ(again.itemserver, "example:1=2");
}

// Only a regular file is read as the settings, and a link is not followed: a FIFO would
// block the game before its window opens, a device would feed it without end. Each gives
// the defaults and one line, however often the settings are loaded.
struct UnreadCase {
    const char* name;
    void (*make)();
    const char* problem;
};

const UnreadCase UNREAD_CASES[] = {
    {"a FIFO", [] { ASSERT_EQ(mkfifo("save.cfg", 0644), 0); }, "is a FIFO"},
    {"a link to /dev/zero", [] { ASSERT_EQ(symlink("/dev/zero", "save.cfg"), 0); }, "is a symbolic link"},
    {"a folder", [] { ASSERT_EQ(mkdir("save.cfg", 0755), 0); }, "is a folder"},
    {"10 MB", [] { writefile("save.cfg", "gr.fov=55\n" + std::string(10 * 1024 * 1024, 'x')); }, "is over 65536 bytes"},
};

TEST_F(ConfigTest, WhatIsNotASettingsFileGivesTheDefaultsAndOneLine)
{
    for (const UnreadCase& test : UNREAD_CASES) {
        SCOPED_TRACE(test.name);
        harness::scratchdir();
        test.make();
        std::string output = harness::capturestdout([] {
            config c;
            c.load();
            EXPECT_EQ(c.fov, 80);
            EXPECT_TRUE(c.firstlaunch);
        });
        EXPECT_EQ(output, std::string("\x1b[33msave.cfg ") + test.problem +
                              ": not read, the default settings are used\x1b[0m\n");
    }
}

// The settings are written by a temporary file renamed over save.cfg: a link there is
// replaced, not written through, and the player's permission bits stay.
TEST_F(ConfigTest, ASaveReplacesALinkAndKeepsThePermissionBits)
{
    writefile("elsewhere", "someone else's\n");
    ASSERT_EQ(symlink("elsewhere", "save.cfg"), 0);
    config c;
    c.save();
    EXPECT_EQ(readfile("elsewhere"), "someone else's\n");
    EXPECT_EQ(readfile("save.cfg"), DEFAULT_TEXT);

    chmod("save.cfg", 0600);
    c.save();
    struct stat status = {};
    ASSERT_EQ(stat("save.cfg", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// When save.cfg cannot be replaced, the old one stays whole, no temporary file is left
// behind and one warning says so.
TEST_F(ConfigTest, AFailedSaveKeepsTheOldFile)
{
    mkdir("save.cfg", 0755);
    writefile("save.cfg/keep", "old");
    config c;
    std::string output = harness::capturestdout([&] { c.save(); });
    EXPECT_NE(output.find("could not save the settings to save.cfg"), std::string::npos) << output;
    EXPECT_EQ(readfile("save.cfg/keep"), "old");
    EXPECT_EQ(system("test $(ls -A | wc -l) -eq 1"), 0) << "a temporary file was left behind";
}

TEST_F(ConfigTest, AnUnwritableFileIsLeftAsItIs)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    writefile("save.cfg", "gr.fov=1\n");
    chmod("save.cfg", 0444);
    config c;
    std::string output = harness::capturestdout([&] { c.save(); });
    EXPECT_NE(output.find("could not save the settings"), std::string::npos);
    EXPECT_EQ(readfile("save.cfg"), "gr.fov=1\n");
}

// Saving as an unprivileged player, whom permissions stop (the tests run as root, whom they
// do not): the working directory is the player's to read but not to write.
struct LockedCase {
    const char* name;
    const char* before;  // save.cfg before the save, or nullptr for none
    bool playerowns;     // save.cfg belongs to the player, who may write it
    const char* after;   // save.cfg after the save, or nullptr for none
    const char* said;    // the whole warning line, or nullptr for none
};

// The default text but for the field of view the player changed.
const std::string CHANGED = [] {
    std::string text = DEFAULT_TEXT;
    return text.replace(text.find("gr.fov=80"), 9, "gr.fov=33");
}();

// Longer than what the game writes, so that what is written in place must be cut.
const std::string LONGER = "gr.fov=70\n#" + std::string(1000, '#') + "\n";

// Where no save.cfg stood, no previous file can be kept.
const LockedCase LOCKED_CASES[] = {
    {"a writable save.cfg is written in place, cut to its new length", LONGER.c_str(), true, CHANGED.c_str(), nullptr},
    {"no save.cfg and none can be made", nullptr, false, nullptr,
     "could not save the settings to save.cfg (Permission denied)"},
    {"a save.cfg the player may not write", "gr.fov=70\n", false, "gr.fov=70\n",
     "could not save the settings to save.cfg (Permission denied); the previous file is kept"},
};

// Runs save() with the field of view changed to 33 as the user nobody, in a child process.
void saveasnobody()
{
    pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(getgrnam("nogroup")->gr_gid) != 0 ||
            setuid(getpwnam("nobody")->pw_uid) != 0)
            _exit(2);
        config c;
        c.fov = 33;
        c.save();
        fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged save did not run";
}

TEST(ConfigLocked, AFolderThePlayerMayNotWrite)
{
    if (geteuid() != 0) GTEST_SKIP() << "becoming the user nobody needs root";
    for (const LockedCase& test : LOCKED_CASES) {
        SCOPED_TRACE(test.name);
        std::string dir = harness::scratchdir();
        chmod(dir.c_str(), 0755);
        if (test.before) {
            writefile("save.cfg", test.before);
            if (test.playerowns) {
                ASSERT_EQ(chown("save.cfg", getpwnam("nobody")->pw_uid, getgrnam("nogroup")->gr_gid), 0);
            }
        }
        std::string output = harness::capturestdout(saveasnobody);
        EXPECT_EQ(output, test.said ? std::string("\x1b[33m") + test.said + "\x1b[0m\n" : "");
        if (test.after) {
            EXPECT_EQ(readfile("save.cfg"), test.after);
        } else {
            EXPECT_NE(access("save.cfg", F_OK), 0);
        }
        EXPECT_EQ(system(test.before ? "test $(ls -A | wc -l) -eq 1" : "test $(ls -A | wc -l) -eq 0"), 0)
            << "a temporary file was left behind";
    }
}

}  // namespace
