// config: the player's settings and "save.cfg". See config.h.
#include "config.h"

#include "term.h"

#include "platform.h"

#include <cstdio>
#include <cstdlib>

const char savefile[] = "save.cfg";

// Nothing connects to the item server; its address is only kept in the file.
static const char DEFAULT_ITEMSERVER[] = "localhost:64001";
// The game writes a few hundred bytes; a file many times that is not its settings.
static const size_t MAXSETTINGSBYTES = 64 * 1024;

config::config()
{
    firstlaunch = true;
    healthsleep = false;
    healthbreak = false;
    internalres = true;
    scale = true;
    viewdistance = 1;
    fov = 80;
    resolution = 1;
    itemserver = DEFAULT_ITEMSERVER;
    load();
}

static bool parsebool(const std::string& value) { return value == "true"; }

// strtol's rules: leading spaces and a sign, stops at the first non-digit, no digits give 0.
static long parselong(const std::string& value) { return strtol(value.c_str(), nullptr, 10); }

// The low 16 bits of the number, as a signed value.
static int16_t parseshort(const std::string& value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(parselong(value)));
}

static void readline(config& c, const std::string& line)
{
    if (line.empty() || line[0] == '#') return;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);

    if (key == "health.sleep") c.healthsleep = parsebool(value);
    else if (key == "health.break") c.healthbreak = parsebool(value);
    else if (key == "gr.internalres") c.internalres = parsebool(value);
    else if (key == "gr.crtmode") c.crtmode = parsebool(value);
    else if (key == "gr.distance") c.viewdistance = parseshort(value);
    else if (key == "gr.fov") c.fov = parseshort(value);
    else if (key == "gr.resolution") c.resolution = parseshort(value);
    else if (key == "gr.scale") c.scale = static_cast<int32_t>(static_cast<uint32_t>(parselong(value))) != 0;
    else if (key == "svr.item") c.itemserver = value;
    c.scale = true;
}

// The settings are loaded twice at start, before main and again by the game's start-up: a
// file that cannot be read is named once.
static void notread(const std::string& problem)
{
    static std::string said;
    if (problem == said) return;
    said = problem;
    warning("%s %s: not read, the default settings are used", savefile, problem.c_str());
}

// Only a regular file is read, and a link is not followed: a FIFO would block the game before
// its window opens, and a device feed it without end.
void config::load()
{
    std::string text, why;
    fileread result = readregularfile(savefile, MAXSETTINGSBYTES, false, text, why);
    if (result == fileread::missing) return;
    if (result != fileread::done) {
        notread(why);
        return;
    }
    read(text);
}

void config::read(const std::string& text)
{
    firstlaunch = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        readline(*this, text.substr(start, end - start));
        start = end + 1;
    }
}

static std::string settingstext(const config& c)
{
    auto boolean = [](bool b) { return b ? "true" : "false"; };
    char numbers[128];
    snprintf(numbers, sizeof numbers, "gr.distance=%d\ngr.fov=%d\ngr.resolution=%d\n", c.viewdistance, c.fov,
             c.resolution);
    std::string text = "# health options\n# sleep warning, auto-close and not allowing to open game\n";
    text += std::string("health.sleep=") + boolean(c.healthsleep) + "\n";
    text += "# break warning, freezes game for 30 minutes every 2 hours\n";
    text += std::string("health.break=") + boolean(c.healthbreak) + "\n";
    text += numbers;
    text += std::string("gr.internalres=") + boolean(c.internalres) + "\n";
    text += std::string("gr.scale=") + (c.scale ? "1" : "0") + "\n";
    text += "svr.item=" + c.itemserver + "\n";
    return text;
}

// Says why the settings were not saved, and whether the file of an earlier save is still
// there.
static void notsaved(const std::string& why, bool kept)
{
    warning("could not save the settings to %s (%s)%s", savefile, why.c_str(),
            kept ? "; the previous file is kept" : "");
}

// Where the folder forbids a temporary file beside save.cfg (a game folder the player may
// not write, with a settings file they may), the file is written over in place.
static void saveinplace(const std::string& text, const std::string& folderwhy)
{
    std::string why;
    filewrite result = overwritefile(savefile, text, why);
    if (result == filewrite::missing) notsaved(folderwhy, false);
    else if (result != filewrite::done) notsaved(why, false);
}

// By a temporary file renamed over the old one, so that a failure half-way never costs the
// player their settings, and a link at save.cfg is replaced rather than written through.
void config::save()
{
    std::string text = settingstext(*this), why;
    bool existed = fileexists(savefile);
    filewrite result = replacefile(savefile, text, why);
    if (result == filewrite::folderlocked) saveinplace(text, why);
    else if (result != filewrite::done) notsaved(why, existed);
}
