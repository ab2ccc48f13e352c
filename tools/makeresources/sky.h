// Skies: the world's sky image and the main menu's animated sky.
#pragma once

#include <string>

// Writes resdir + "/images/sky.png": 8-bit RGB, an odd number of columns and of rows (101),
// soft clouds in the day's colours, seamless across its left and right edges (and its top
// and bottom).
void writesky(const std::string& resdir);
// Writes resdir + "/images/sky.gif": a looping night sky behind the main menu, dark enough
// for its labels to stand out, with clouds that slowly swell and thin and stars that
// twinkle, all frames of one size.
void writemenusky(const std::string& resdir);
