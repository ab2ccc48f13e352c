// emptypage: the least a raylib web page of the game's shape does, for web_bench.py to time
// the game's start against: the 380 x 240 canvas, a 360 x 240 target, cleared and drawn
// over the canvas every frame.
#include <emscripten.h>
#include <raylib.h>

namespace {

RenderTexture2D target;

void step()
{
    BeginTextureMode(target);
    ClearBackground(SKYBLUE);
    EndTextureMode();
    BeginDrawing();
    Rectangle source = {0, 0, static_cast<float>(target.texture.width), -static_cast<float>(target.texture.height)};
    DrawTexturePro(target.texture, source, {0, 0, 380, 240}, {0, 0}, 0, WHITE);
    EndDrawing();
}

}  // namespace

int main()
{
    InitWindow(380, 240, "empty");
    target = LoadRenderTexture(360, 240);
    emscripten_set_main_loop(step, 0, 1);
}
