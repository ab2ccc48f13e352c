// The status bar and the cursor, drawn pixel by pixel.
#include "hud.h"

#include "game/scenes/world/statusbar.h"
#include "pixelart.h"

#include <cmath>

namespace {

// Offsets within a slot: x is added to the slot's left edge and y is taken from the bar's top, so
// a slot's icon starts at left + 4, row 8, and its label at left + 17, row 10.
constexpr int ICONX = 4, ICONY = 8;
constexpr int LABELX = 17, LABELY = 10;

const Color PANEL = rgb(0x2c2433);
const Color PANELLIGHT = rgb(0x6e5c78);
const Color PANELDARK = rgb(0x120d17);
const Color GLASS = rgb(0x100c14);
const Color BRASS = rgb(0xb08a4a);
const Color BRASSDARK = rgb(0x5e4626);
const Color INK = rgb(0xe8dcc8);

// One gauge's label, colour and icon; gaugeslot picks STATS[index] for the slot at that index.
struct slot {
    const char* label;
    Color colour;
    const char* icon[9];  // 9 x 9: '#' the colour, '+' a lighter shade, '.' nothing
};

// Every label may use only the letters that letter() holds, or the run stops in fail().
const slot STATS[SLOTS] = {
    {"HP",
     rgb(0xe04040),
     {
         ".##...##.",
         "#++#.#++#",
         "#+#######",
         "#########",
         ".#######.",
         "..#####..",
         "...###...",
         "....#....",
         ".........",
     }},
    {"ST",
     rgb(0xf08c30),
     {
         "...##....",
         "...##....",
         ".#####...",
         "#..##.#..",
         "...###...",
         "..#..#...",
         ".#....#..",
         "#......##",
         ".........",
     }},
    {"MP",
     rgb(0x4070f0),
     {
         "....#....",
         "...#+#...",
         "...#+#...",
         "..#+++#..",
         "..#++##..",
         ".#+####..",
         ".#######.",
         "..#####..",
         "...###...",
     }},
    {"EN",
     rgb(0x40d8e8),
     {
         ".....##..",
         "....##...",
         "...##....",
         "..######.",
         ".....##..",
         "....##...",
         "...##....",
         "..##.....",
         ".#.......",
     }},
    {"FT",
     rgb(0xa060e0),
     {
         "..####...",
         ".##......",
         "##.......",
         "##....+.+",
         "##.....+.",
         "##....+.+",
         ".##......",
         "..####...",
         ".........",
     }},
    {"RD",
     rgb(0x9cf040),
     {
         "..##.##..",
         ".###.###.",
         "####.####",
         ".........",
         "....#....",
         "...###...",
         "..#####..",
         "..#####..",
         "...###...",
     }},
    {"XP",
     rgb(0xf8d850),
     {
         "....#....",
         "....#....",
         "...###...",
         "#########",
         ".#######.",
         "..#####..",
         "..##.##..",
         ".##...##.",
         ".#.....#.",
     }},
};

// A 3 x 5 capital for the labels: rows top to bottom, three bits each, high bit left.
const unsigned char* letter(char c)
{
    // Each row keeps three bits, where mask 4 is the left column and 1 the right; the table holds
    // exactly the eleven letters that the seven labels use.
    static const struct {
        char c;
        unsigned char rows[5];
    } letters[] = {
        {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'H', {5, 5, 7, 5, 5}},
        {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'P', {6, 5, 6, 4, 4}}, {'R', {6, 5, 6, 5, 5}},
        {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'X', {5, 5, 2, 5, 5}},
    };
    // A linear search; fail() exits the program, so the return after it is never reached.
    for (const auto& l : letters)
        if (l.c == c) return l.rows;
    fail(std::string("no label letter ") + c);
    return nullptr;
}

// Each letter advances 4 pixels: three columns and a one-pixel gap, which the shadow may fill.
// "HP" at left + 17 covers columns left + 17 to left + 24, shadow included.
void text(canvas& bar, int x, int y, const char* label, Color colour)
{
    for (; *label; label++, x += 4) {
        const unsigned char* rows = letter(*label);
        for (int r = 0; r < 5; r++)
            for (int b = 0; b < 3; b++)
                if (rows[r] & (4 >> b)) {
                    // Strokes are visited top to bottom and left to right, so no shadow lands on a
                    // stroke already drawn, and any later stroke covers an earlier shadow.
                    bar.at(x + b + 1, y + r + 1) = PANELDARK;  // engraved: a shadow under each stroke
                    bar.at(x + b, y + r) = colour;
                }
    }
}

// Grain first, then the frame over it. grain is a weighted mean of values in [0, 1), so the mix is
// at most 0.175: a grain of 0.8 moves 0.105 of the way toward PANELLIGHT, and one of 0.2 moves the
// same amount toward PANELDARK.
void panel(canvas& bar)
{
    for (int y = 0; y < BARHEIGHT; y++)
        for (int x = 0; x < BARWIDTH; x++) {
            float grain = fractalnoise(0xba7, x, y, BARWIDTH, BARHEIGHT, 36, 2);
            bar.at(x, y) = mixcolor(PANEL, grain > 0.5f ? PANELLIGHT : PANELDARK, std::fabs(grain - 0.5f) * 0.35f);
        }
    // The top edge is three rows (dark, brass, light) and the bottom edge one dark row.
    for (int x = 0; x < BARWIDTH; x++) {
        bar.at(x, 0) = PANELDARK;
        bar.at(x, 1) = BRASS;
        bar.at(x, 2) = PANELLIGHT;
        bar.at(x, BARHEIGHT - 1) = PANELDARK;
    }
    // Starts at row 1 because row 0 is already dark.
    for (int y = 1; y < BARHEIGHT; y++) {
        bar.at(0, y) = PANELDARK;
        bar.at(BARWIDTH - 1, y) = PANELDARK;
    }
}

// Everything sits at x offsets from left = FIRSTSLOT + index * SLOTWIDTH. It must run after
// panel(), since it overwrites the grain.
void gaugeslot(canvas& bar, int index)
{
    const slot& s = STATS[index];
    int left = FIRSTSLOT + index * SLOTWIDTH;
    // Groove between slots.
    if (index > 0)
        for (int y = 5; y < BARHEIGHT - 4; y++) {
            // A dark column just left of the slot and a light one on its first column, over rows 5
            // to BARHEIGHT - 5; slot 0 gets none.
            bar.at(left - 1, y) = PANELDARK;
            bar.at(left, y) = PANELLIGHT;
        }
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 9; x++) {
            char c = s.icon[y][x];
            if (c == '.' || c == 0) continue;
            // The same one-pixel shadow as the labels, drawn before its stroke for the same
            // reason.
            bar.at(left + ICONX + x + 1, ICONY + y + 1) = PANELDARK;
            // For HP, '+' mixes 0xe04040 halfway to white: 224 + 31 * 0.5 = 239.5 rounds to 240
            // and 64 + 191 * 0.5 rounds to 160, giving (240, 160, 160).
            bar.at(left + ICONX + x, ICONY + y) = c == '+' ? mixcolor(s.colour, WHITE, 0.5f) : s.colour;
        }
    text(bar, left + LABELX, LABELY, s.label, INK);
    // The tube: a brass frame around dark glass with a glint along its top.
    int x0 = left + TUBEX - 1, y0 = TUBEY - 1;
    // The frame lies one pixel outside the glass on every side: brass on the top and left, dark
    // brass on the bottom and right, so that it reads as lit from the top left.
    for (int x = x0; x <= x0 + TUBEWIDTH + 1; x++) {
        bar.at(x, y0) = BRASS;
        bar.at(x, y0 + TUBEHEIGHT + 1) = BRASSDARK;
    }
    for (int y = y0; y <= y0 + TUBEHEIGHT + 1; y++) {
        bar.at(x0, y) = BRASS;
        bar.at(x0 + TUBEWIDTH + 1, y) = BRASSDARK;
    }
    // Row 1 of the glass is mixed 12% toward white: the glint.
    for (int y = 0; y < TUBEHEIGHT; y++)
        for (int x = 0; x < TUBEWIDTH; x++)
            bar.at(left + TUBEX + x, TUBEY + y) = y == 1 ? mixcolor(GLASS, WHITE, 0.12f) : GLASS;
    // Quarter marks under the tube.
    for (int quarter = 0; quarter <= 4; quarter++) {
        // Quarter 0 lands on the first glass column and quarter 4 on the last, with integer
        // division between them. The marks are two rows tall, one row below the frame's bottom;
        // odd quarters are all dark, even ones end in brass.
        int x = left + TUBEX + quarter * (TUBEWIDTH - 1) / 4;
        bar.at(x, TUBEY + TUBEHEIGHT + 2) = BRASSDARK;
        bar.at(x, TUBEY + TUBEHEIGHT + 3) = quarter % 2 ? BRASSDARK : BRASS;
    }
}

}  // namespace

void writemenubar(const std::string& resdir)
{
    canvas bar(BARWIDTH, BARHEIGHT);
    panel(bar);
    // Slots after the panel, as each overwrites it.
    for (int index = 0; index < SLOTS; index++) gaugeslot(bar, index);
    savepng(bar, resdir + "/images/menubar.png");
}

void writecursor(const std::string& resdir)
{
    // An arrow with a dark outline, so that it shows on snow as well as on forest.
    static const char* arrow[] = {
        "#.........", "##........", "#+#.......", "#++#......", "#+++#.....", "#++++#....", "#+++++#...", "#++++++#..",
        "#+++++++#.", "#++++#####", "#+#++#....", "##.#++#...", "#..#++#...", "....#++#..", "....#++#..", ".....##...",
    };
    canvas cursor(10, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 10; x++) {
            char c = arrow[y][x];
            if (c == '#') cursor.at(x, y) = rgb(0x1a1420);
            // The fill darkens toward brass down the arrow: none at row 0 and 15/40 = 0.375 at row
            // 15. '.' keeps the canvas's fill.
            if (c == '+') cursor.at(x, y) = mixcolor(rgb(0xfff4d8), BRASS, static_cast<float>(y) / 40);
        }
    savepng(cursor, resdir + "/images/playercursor.png");
}
