// The platform's file functions on this system: what is read, what is refused and why, and
// that a replaced file is either whole and new or exactly the old one.
#include "harness.h"
#include "platform.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using harness::readfile;
using harness::writefile;
namespace fs = std::filesystem;

namespace {

// Small enough that the at-limit and over-limit cases stay cheap; the refusal then reads is over
// 16 bytes.
const size_t LIMIT = 16;

// Each case makes "f" in a fresh scratch directory.
struct ReadCase {
    const char* name;
    std::function<void()> make;
    // When false, a link at f is refused outright, even one to a regular file.
    bool followlinks;
    fileread result;
    std::string why;
    // Expected contents afterwards; every refusal expects empty, so the call must clear the text
    // it is handed.
    std::string bytes;
};

// Makes f a link to target, which need not exist; a dangling link is one of the cases.
void linkto(const char* target) { ASSERT_EQ(symlink(target, "f"), 0); }

const ReadCase READ_CASES[] = {
    {"a regular file", [] { writefile("f", "abc"); }, false, fileread::done, "", "abc"},
    {"an empty file", [] { writefile("f", ""); }, false, fileread::done, "", ""},
    {"exactly the limit", [] { writefile("f", std::string(LIMIT, 'x')); }, false, fileread::done, "",
     std::string(LIMIT, 'x')},
    {"one byte over the limit", [] { writefile("f", std::string(LIMIT + 1, 'x')); }, false, fileread::toobig,
     "is over 16 bytes", ""},
    {"nothing there", [] {}, false, fileread::missing, "cannot be read (No such file or directory)", ""},
    {"a FIFO", [] { ASSERT_EQ(mkfifo("f", 0644), 0); }, false, fileread::refused, "is a FIFO", ""},
    {"a folder", [] { fs::create_directory("f"); }, true, fileread::refused, "is a folder", ""},
    {"a link to /dev/zero, followed", [] { linkto("/dev/zero"); }, true, fileread::refused, "is a device", ""},
    {"a link to /dev/urandom, not followed", [] { linkto("/dev/urandom"); }, false, fileread::refused,
     "is a symbolic link", ""},
    {"a link to a FIFO, followed",
     [] {
         ASSERT_EQ(mkfifo("fifo", 0644), 0);
         linkto("fifo");
     },
     true, fileread::refused, "is a FIFO", ""},
    {"a link to a regular file, followed",
     [] {
         writefile("g", "linked");
         linkto("g");
     },
     true, fileread::done, "", "linked"},
    {"a link to a regular file, not followed",
     [] {
         writefile("g", "linked");
         linkto("g");
     },
     false, fileread::refused, "is a symbolic link", ""},
    {"a dangling link, followed", [] { linkto("nowhere"); }, true, fileread::missing,
     "cannot be read (No such file or directory)", ""},
};

TEST(ReadRegularFile, OnlyARegularFileWithinTheLimitIsRead)
{
    // One test over the table: SCOPED_TRACE names the failing case, and each case gets a fresh
    // scratch directory so no earlier f remains.
    for (const ReadCase& c : READ_CASES) {
        SCOPED_TRACE(c.name);
        harness::scratchdir();
        c.make();
        // bytes starts non-empty so that a call leaving it untouched shows up; why starts empty.
        std::string bytes = "left over", why;
        EXPECT_EQ(readregularfile("f", LIMIT, c.followlinks, bytes, why), c.result);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// Uses lstat, so a link at path reports itself and not its target.
mode_t modeof(const std::string& path)
{
    struct stat status = {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

// Everything in the working directory but the given names.
std::vector<std::string> othersthan(std::initializer_list<std::string> names)
{
    std::vector<std::string> others;
    // Used to prove that no temporary or other stray entry is left beside the names given.
    for (const auto& entry : fs::directory_iterator("."))
        if (std::find(names.begin(), names.end(), entry.path().filename()) == names.end())
            others.push_back(entry.path().filename());
    return others;
}

// What stands at "f" before it is replaced.
struct ReplaceCase {
    const char* name;
    std::function<void()> make;
    mode_t mode;  // the permission bits of the new file
};

const mode_t DEFAULTMODE = 0644;  // under the umask of 022 the test sets

// The FIFO is made 0600, yet its replacement gets the default bits; the link's target's bits are
// not taken either.
const ReplaceCase REPLACE_CASES[] = {
    {"nothing", [] {}, DEFAULTMODE},
    {"a private file keeps its bits",
     [] {
         writefile("f", "old");
         chmod("f", 0600);
     },
     0600},
    {"a file of the group keeps its bits",
     [] {
         writefile("f", "old");
         chmod("f", 0660);
     },
     0660},
    {"a FIFO is replaced without being opened", [] { ASSERT_EQ(mkfifo("f", 0600), 0); }, DEFAULTMODE},
    {"a link to /dev/full is replaced", [] { linkto("/dev/full"); }, DEFAULTMODE},
};

TEST(ReplaceFile, WhateverStandsThereBecomesARegularFileWithTheBytes)
{
    // Fixed so that the default bits do not depend on the umask the tests inherit.
    umask(022);
    for (const ReplaceCase& c : REPLACE_CASES) {
        SCOPED_TRACE(c.name);
        harness::scratchdir();
        c.make();
        std::string why;
        EXPECT_EQ(replacefile("f", "new", why), filewrite::done) << why;
        EXPECT_TRUE(S_ISREG(modeof("f")));
        // 07777 keeps the permission, set-id and sticky bits and drops the file type.
        EXPECT_EQ(modeof("f") & 07777, c.mode);
        EXPECT_EQ(readfile("f"), "new");
        // No temporary file may be left beside f.
        EXPECT_EQ(othersthan({"f"}), std::vector<std::string>());
    }
}

// A link is replaced, never written through: its target may be any file the player owns.
TEST(ReplaceFile, ALinksTargetIsLeftAsItWas)
{
    harness::scratchdir();
    writefile("target", "someone else's");
    linkto("target");
    std::string why;
    EXPECT_EQ(replacefile("f", "new", why), filewrite::done) << why;
    EXPECT_EQ(readfile("target"), "someone else's");
    // lstat-based, so f itself must now be a regular file, not the link.
    EXPECT_FALSE(S_ISLNK(modeof("f")));
    EXPECT_EQ(readfile("f"), "new");
}

TEST(ReplaceFile, TemporaryFilesOfAKilledWriteAreRemovedAndNothingElse)
{
    harness::scratchdir();
    // Near misses that must survive: another suffix, a random part too short or too long, and
    // another file's stem.
    const std::vector<std::string> kept = {"f.backup", "f.partial-short", "g.partial-AbC123", "f.partial-AbC123x"};
    for (const std::string& name : kept) writefile(name, "mine");
    // Temporaries of f: a cut-short write and an empty one, both expected to be removed.
    writefile("f.partial-AbC123", "half a wr");
    writefile("f.partial-000000", "");
    // A folder with a temporary's name is kept, since it is not a file.
    fs::create_directory("f.partial-folder");
    std::string why;
    EXPECT_EQ(replacefile("f", "new", why), filewrite::done) << why;
    EXPECT_FALSE(fs::exists("f.partial-AbC123"));
    EXPECT_FALSE(fs::exists("f.partial-000000"));
    EXPECT_TRUE(fs::is_directory("f.partial-folder"));
    for (const std::string& name : kept) EXPECT_EQ(readfile(name), "mine") << name;
}

TEST(ReplaceFile, AFailedRenameKeepsTheOldAndLeavesNoTemporary)
{
    harness::scratchdir();
    // A folder at f makes the rename fail with Is a directory, so the old contents must survive.
    fs::create_directory("f");
    writefile("f/keep", "old");
    std::string why;
    EXPECT_EQ(replacefile("f", "new", why), filewrite::failed);
    EXPECT_EQ(why, "Is a directory");
    EXPECT_EQ(readfile("f/keep"), "old");
    EXPECT_EQ(othersthan({"f"}), std::vector<std::string>());
}

// A small file system of its own, filled up; unmounted when the test ends.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mounting needs root; without it the test is skipped rather than failed.
        if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
        dir = harness::scratchdir();
        // A 64 KiB tmpfs fills up quickly.
        ASSERT_EQ(mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k"), 0) << strerror(errno);
        // Set only after a mount succeeded, so TearDown never unmounts a directory that was not
        // mounted.
        mounted = true;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        writefile("f", "old");
        writefile("filler", std::string(256 << 10, 'x'));  // cut short where the disk is full
        // The 256 KiB filler cannot fit in 64 KiB; the size check proves the disk really filled.
        ASSERT_LT(fs::file_size("filler"), 256u << 10);
    }
    void TearDown() override
    {
        if (!mounted) return;
        // A mount cannot be unmounted while the process stands inside it.
        EXPECT_EQ(chdir("/"), 0);
        EXPECT_EQ(umount(dir.c_str()), 0) << strerror(errno);
        fs::remove_all(dir);
    }
    std::string dir;
    bool mounted = false;
};

TEST_F(FullDisk, AReplaceThatDoesNotFitKeepsTheOldFile)
{
    std::string why;
    // 8 KiB more cannot fit, so writing the new bytes fails with the device's error.
    EXPECT_EQ(replacefile("f", std::string(8 << 10, 'n'), why), filewrite::failed);
    EXPECT_EQ(why, "No space left on device");
    EXPECT_EQ(readfile("f"), "old");
    EXPECT_EQ(othersthan({"f", "filler"}), std::vector<std::string>());
}

struct OverwriteCase {
    const char* name;
    std::function<void()> make;
    std::string bytes;
    filewrite result;
    std::string after;  // f, read through any link, afterwards
};

// A missing f gives missing rather than being created; a link or FIFO at f gives failed, with
// nothing written through or opened.
const OverwriteCase OVERWRITE_CASES[] = {
    {"a longer file is cut to the new length", [] { writefile("f", "a much longer old text"); }, "new", filewrite::done,
     "new"},
    {"a shorter file grows", [] { writefile("f", "o"); }, "new", filewrite::done, "new"},
    {"nothing there", [] {}, "new", filewrite::missing, ""},
    {"a link is not written through",
     [] {
         writefile("target", "someone else's");
         linkto("target");
     },
     "new", filewrite::failed, "someone else's"},
    {"a FIFO is not opened", [] { ASSERT_EQ(mkfifo("f", 0600), 0); }, "new", filewrite::failed, ""},
};

TEST(OverwriteFile, OnlyARegularFileIsWrittenInPlace)
{
    for (const OverwriteCase& c : OVERWRITE_CASES) {
        SCOPED_TRACE(c.name);
        harness::scratchdir();
        c.make();
        std::string why;
        EXPECT_EQ(overwritefile("f", c.bytes, why), c.result) << why;
        // why is empty exactly when the write succeeded.
        EXPECT_EQ(why.empty(), c.result == filewrite::done) << why;
        // A FIFO would block the read.
        if (c.result != filewrite::failed || fs::is_regular_file("f")) {
            // The link case reads through to the target, which must be unchanged; the FIFO case is
            // skipped by the condition; a missing f is expected to read as empty.
            EXPECT_EQ(readfile("f"), c.after);
        }
    }
}

}  // namespace
