// The settings file where only a POSIX system can put the game: a FIFO, a link, permission
// bits, and a folder the player may not write, as the user nobody, whom permissions stop
// (the tests run as root, whom they do not).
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

class ConfigPosixTest : public ::testing::Test {
protected:
    void SetUp() override { harness::scratchdir(); }
};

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

TEST_F(ConfigPosixTest, WhatIsNotASettingsFileGivesTheDefaultsAndOneLine)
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
TEST_F(ConfigPosixTest, ASaveReplacesALinkAndKeepsThePermissionBits)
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

TEST_F(ConfigPosixTest, AnUnwritableFileIsLeftAsItIs)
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
