// Number grouping for the logs and the BMP writer.
#include "game/io.h"
#include "harness.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// LLONG_MIN is a case of its own because its magnitude has no positive long long, so negating it
// before grouping would overflow.
TEST(FormatNumber, GroupsDigitsInThrees)
{
    struct {
        long long number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1'000"},
        {1234567, "1'234'567"},
        {-1234, "-1'234"},
        {-123, "-'123"},
        {LLONG_MAX, "9'223'372'036'854'775'807"},
        {LLONG_MIN, "-9'223'372'036'854'775'808"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        format_number(c.number, buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    // The longest text, LLONG_MIN's, is a sign, 19 digits and 6 separators: 26 characters, which
    // with the terminator fit these 32-byte buffers.
    char buffer[32];
    format_number(LLONG_MIN, buffer);
    EXPECT_EQ(std::string(buffer).size(), 26u);
}

std::vector<unsigned char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Little-endian 32-bit field; the top byte is widened before its shift by 24 so a byte of 128 or
// more cannot land in an int's sign bit.
uint32_t read32(const std::vector<unsigned char>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class SaveBmp : public ::testing::Test {
protected:
    void SetUp() override { harness::scratchdir(); }
};

TEST_F(SaveBmp, OneRedPixelByteForByte)
{
    unsigned char red[] = {255, 0, 0};
    savebmp("one.bmp", red, 1, 1);
    // 58 bytes are the 54 of the headers and one row of 3 pixel bytes padded to 4; the red pixel
    // is stored as blue, green, red, then a zero pad byte.
    std::vector<unsigned char> expected = {
        'B', 'M', 58,  0, 0,    0,    0, 0, 0,    0,    54, 0, 0, 0,                     // file header
        40,  0,   0,   0, 1,    0,    0, 0, 1,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // size, planes, depth
        0,   0,   0,   0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
        0,   0,   255, 0,  // blue, green, red, pad
    };
    EXPECT_EQ(bytes(harness::readfile("one.bmp")), expected);
}

TEST_F(SaveBmp, RowsArePaddedToFourBytes)
{
    for (int width : {4, 5}) {
        SCOPED_TRACE(width);
        std::vector<unsigned char> pixels(width * 2 * 3, 7);
        savebmp("pad.bmp", pixels.data(), width, 2);
        std::vector<unsigned char> file = bytes(harness::readfile("pad.bmp"));
        // A row is width times 3 bytes rounded up to a multiple of 4: width 4 gives 12 with no
        // pad, width 5 gives 15 padded to 16, so the files are 78 and 86 bytes.
        size_t rowpad = width == 4 ? 12 : 16;
        ASSERT_EQ(file.size(), 54 + 2 * rowpad);
        EXPECT_EQ(read32(file, 2), file.size());
        for (size_t row = 0; row < 2; row++)
            for (size_t i = width * 3; i < rowpad; i++) EXPECT_EQ(file[54 + row * rowpad + i], 0);
    }
}

TEST_F(SaveBmp, BottomRowComesFirst)
{
    unsigned char pixels[] = {255, 0, 0,   255, 0, 0,     // top row red
                              0,   0, 255, 0,   0, 255};  // bottom row blue
    savebmp("rows.bmp", pixels, 2, 2);
    std::vector<unsigned char> file = bytes(harness::readfile("rows.bmp"));
    ASSERT_EQ(file.size(), 54u + 16);
    // Each 6-byte row is padded to 8, so the first stored row starts at 54 and the second at 62;
    // bytes 60 and 61 are padding.
    std::vector<unsigned char> first(file.begin() + 54, file.begin() + 60);
    std::vector<unsigned char> second(file.begin() + 62, file.begin() + 68);
    EXPECT_EQ(first, (std::vector<unsigned char>{255, 0, 0, 255, 0, 0}));   // blue, as b, g, r
    EXPECT_EQ(second, (std::vector<unsigned char>{0, 0, 255, 0, 0, 255}));  // red
}

// Sizes that are not positive, or whose file would not fit the header's fields, write
// nothing and read nothing from the buffer.
TEST_F(SaveBmp, ImpossibleSizesWriteNothing)
{
    // One 3-byte pixel, which the larger sizes would run past; 100000 by 100000 makes 300000-byte
    // rows times 100000, 30 billion bytes, beyond a 32-bit size field.
    unsigned char pixel[3] = {};
    struct {
        int width, height;
    } cases[] = {{0, 1}, {1, 0}, {-1, 5}, {5, -1}, {INT_MAX, 1}, {1, INT_MAX}, {100000, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        savebmp("none.bmp", pixel, c.width, c.height);
        // One name serves every case, so a file left by an earlier case would fail here too.
        EXPECT_NE(access("none.bmp", F_OK), 0);
    }
}

// The picture replaces what stood at its path only once it is whole: a link is replaced, not
// written through, and after a failure the old one stays and one line says why.
TEST_F(SaveBmp, WhatStoodThereIsReplacedOrKeptWithOneLine)
{
    unsigned char red[] = {255, 0, 0};
    struct {
        const char* name;
        void (*make)();
        const char* path;
        std::string said;
    } cases[] = {
        {"a link to a file", [] { ASSERT_EQ(symlink("target", "pic.bmp"), 0); }, "pic.bmp", ""},
        {"a folder", [] { ASSERT_EQ(mkdir("pic.bmp", 0755), 0); }, "pic.bmp",
         "pic.bmp not written (Is a directory); the previous one is kept"},
        {"no folder", [] {}, "nofolder/pic.bmp", "nofolder/pic.bmp not written (No such file or directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness::scratchdir();
        harness::writefile("target", "mine");
        c.make();
        std::string output = harness::capturestdout([&] { savebmp(c.path, red, 1, 1); });
        // A warning comes wrapped in the terminal's yellow escape and its reset; with no folder
        // there was no earlier picture, so that line says nothing of one kept.
        EXPECT_EQ(output, c.said.empty() ? "" : "\x1b[33m" + c.said + "\x1b[0m\n");
        EXPECT_EQ(harness::readfile("target"), "mine");
        if (c.said.empty()) {
            // 58 bytes is the whole one-pixel picture, now at pic.bmp in place of the link, while
            // target still holds mine.
            EXPECT_EQ(harness::readfile(c.path).size(), 58u);
        }
    }
}

}  // namespace
