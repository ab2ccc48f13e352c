// GIF files written by hand for tests.
#pragma once

#include <string>

// A GIF of a logical screen of width x height pixels and the given number of frames, each
// painting one pixel: a few bytes a frame, however big the screen, where the decoder keeps
// every frame at the size of the whole screen.
std::string onepixelframesgif(int width, int height, int frames);
