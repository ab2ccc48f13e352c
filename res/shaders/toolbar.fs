#version 330

// Status bar: the bar image, with its seven glass tubes filled from the player's statistics.
// The liquid in each tube is shaded like a rounded glass, a soft glint travels along it with
// time, and a statistic that runs low (below a quarter) pulses.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

uniform float time;
uniform float health;
uniform float stamina;
uniform float mana;
uniform float energy;
uniform float fatigue;
uniform float radioactivity;
uniform float xp;

out vec4 finalColor;

// The tube layout of menubar.png, in the bar image's pixels: the game's own values under its
// names (src/game/scenes/world/statusbar.h); the resource tests hold them equal. Slot i starts
// at FIRSTSLOT + i*SLOTWIDTH, its glass starts TUBEX into the slot.
const float BARWIDTH = 360.0, BARHEIGHT = 50.0;
const int SLOTS = 7;
const float FIRSTSLOT = 5.0, SLOTWIDTH = 50.0;
const float TUBEX = 5.0, TUBEY = 25.0, TUBEWIDTH = 40.0, TUBEHEIGHT = 8.0;

// Health, stamina, mana, energy, fatigue, radioactivity, xp: the colours of their icons.
const vec3 LIQUID[SLOTS] = vec3[SLOTS](
    vec3(0.878, 0.251, 0.251), vec3(0.941, 0.549, 0.188), vec3(0.251, 0.439, 0.941),
    vec3(0.251, 0.847, 0.910), vec3(0.627, 0.376, 0.878), vec3(0.612, 0.941, 0.251),
    vec3(0.973, 0.847, 0.314));

const float LOW = 0.25;
const float GLINTSPEED = 2.2;
const float PULSESPEED = 6.0;

float statistic(int slot)
{
    if (slot == 0) return health;
    if (slot == 1) return stamina;
    if (slot == 2) return mana;
    if (slot == 3) return energy;
    if (slot == 4) return fatigue;
    if (slot == 5) return radioactivity;
    return xp;
}

void main()
{
    vec4 texel = texture(texture0, fragTexCoord);
    vec2 pixel = floor(fragTexCoord*vec2(BARWIDTH, BARHEIGHT));
    int slot = int(floor((pixel.x - FIRSTSLOT)/SLOTWIDTH));
    vec2 inTube = vec2(pixel.x - FIRSTSLOT - float(slot)*SLOTWIDTH - TUBEX, pixel.y - TUBEY);

    if (slot >= 0 && slot < SLOTS && all(greaterThanEqual(inTube, vec2(0.0))) &&
        inTube.x < TUBEWIDTH && inTube.y < TUBEHEIGHT)
    {
        float value = clamp(statistic(slot), 0.0, 1.0);
        float along = (inTube.x + 0.5)/TUBEWIDTH;
        if (along <= value)
        {
            float across = (inTube.y + 0.5)/TUBEHEIGHT;
            float rounded = 1.2 - 0.6*abs(across - 0.35)*1.6;
            float glint = pow(max(0.0, sin(along*9.0 - time*GLINTSPEED + float(slot)*1.7)), 12.0);
            float pulse = value < LOW ? 0.75 + 0.25*sin(time*PULSESPEED) : 1.0;
            texel.rgb = LIQUID[slot]*rounded*pulse + vec3(0.35*glint);
        }
    }
    finalColor = texel*colDiffuse*fragColor;
}
