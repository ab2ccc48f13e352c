// statusbar: the layout of the status bar's picture, which the resource generator draws and
// the status-bar shader (res/shaders/toolbar.fs) fills; the shader repeats these values under
// the same names, and the resource tests hold them equal.
//
// The bar has seven slots in a row, one per statistic; slot i starts FIRSTSLOT + i * SLOTWIDTH
// pixels from the bar's left edge, and its tube's glass lies TUBEX pixels into the slot, TUBEY
// pixels down, TUBEWIDTH by TUBEHEIGHT pixels.
#pragma once

constexpr int BARWIDTH = 360, BARHEIGHT = 50;  // pixels of the bar's picture
constexpr int SLOTS = 7;
constexpr int FIRSTSLOT = 5, SLOTWIDTH = 50;
constexpr int TUBEX = 5, TUBEY = 25, TUBEWIDTH = 40, TUBEHEIGHT = 8;
