// The settings file where the player may not write what they are saving into: as the user
// nobody, whom permissions stop (the tests run as root, whom they do not). POSIX only.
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

TEST(ConfigLocked, AnUnwritableFileIsLeftAsItIs)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    harness::scratchdir();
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
    bool warned;
};

// The default text but for the field of view the player changed.
const std::string CHANGED = [] {
    std::string text = DEFAULT_TEXT;
    return text.replace(text.find("gr.fov=80"), 9, "gr.fov=33");
}();

const LockedCase LOCKED_CASES[] = {
    {"a writable save.cfg is written in place", "gr.fov=70\n", true, CHANGED.c_str(), false},
    {"no save.cfg and none can be made", nullptr, false, nullptr, true},
    {"a save.cfg the player may not write", "gr.fov=70\n", false, "gr.fov=70\n", true},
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
        EXPECT_EQ(output.find("could not save the settings to save.cfg") != std::string::npos, test.warned) << output;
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
