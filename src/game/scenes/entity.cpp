// entity: entities and the player definition. See entity.h.
#include "entity.h"

#include "../../platform.h"
#include "../../term.h"
#include "../loadcheck.h"

#include <cstdio>
#include <yyjson.h>

Texture2D singletex = {0, -1, 0, 0, 0};

static const char PLAYERDIR[] = "res/defaultplayer/";
static const int PATHLINES = 8;  // the definition's path goes to standard error this many times
// A player definition is a few lines; anything bigger is not one, and is never read.
static const size_t MAXDEFINITION = 1 << 20;

static std::string stringof(yyjson_val* value)
{
    if (!yyjson_is_str(value)) return "";
    return std::string(yyjson_get_str(value), yyjson_get_len(value));
}

entity::entity()
{
    std::string path = std::string(PLAYERDIR) + "player.json";
    for (int i = 0; i < PATHLINES; i++) fprintf(stderr, "%s\n", path.c_str());
    frame = 0;

    std::string text, why;
    // Links are followed, as for every resource; anything but a regular file is refused.
    fileread result = readregularfile(path, MAXDEFINITION, true, text, why);
    if (result == fileread::toobig)
        warning("%s is over %zu bytes, too big for a player definition: not read", path.c_str(), MAXDEFINITION);
    else if (result == fileread::refused) warning("%s %s: not read", path.c_str(), why.c_str());
    if (result == fileread::done) define(text);
}

void entity::define(const std::string& text)
{
    yyjson_doc* document = yyjson_read(text.data(), text.size(), 0);
    if (!document) return;
    // Lookups in anything but an object find nothing; with a key given twice the first counts.
    yyjson_val* root = yyjson_doc_get_root(document);
    name = stringof(yyjson_obj_get(root, "name"));
    desc = stringof(yyjson_obj_get(root, "description"));
    singlesprite = yyjson_is_true(yyjson_obj_get(root, "singlesprite"));
    yyjson_doc_free(document);
}

void entity::init()
{
    if (singletex.width == -1) singletex = loadcheckedtexture((std::string(PLAYERDIR) + "player.png").c_str());
    fs.push_back(&singletex);
}
