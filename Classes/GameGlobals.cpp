/*
 * Defines the state the scenes share and lets it be dumped or reset as a whole. Both operations
 * walk kGlobals, where each row ties a name and a typed pointer to a start value, and std::visit
 * picks the Reader or Resetter overload that fits the pointer. Start values stand both in the
 * definitions and in the table, and the two must agree for a reset to match a fresh process. A new
 * global needs a row as well as its definition.
 */
#include "GameGlobals.h"

#include <variant>

int mainsound = 0;
int tempsound = 0;
int soundon = 0;
int sound_flag = 1;

int checkgirl1 = 0;
int navigate = 0;

float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
int checkwinsize = 100;
int I5_HEIGHT = 0;

int scroll_item_tapped = 0;
float getposX = 0.0f;
float getposY = 0.0f;
int scroll_check = 0;
float SlideposX = 0.0f;
float SlideposY = 0.0f;
int TAG_IS_TOUCH_ENABLED = 1;

int counttop = 0;
int countbottom = 0;
int countdress = 0;
int countsoka = 0;
int countshoes = 0;
int countneckleas = 0;
int counthandbag = 0;
int counthairband = 0;
int countgloves = 0;
int countearring = 0;
int countbreslet = 0;
int counthair = 0;

namespace {

// One table drives both the dump and the reset, so a global cannot be listed in one and missed
// in the other. Declaration order.
struct Global {
    const char* name;
    // Points at the live global, and the pointer's type also decides the type name that a dump
    // reports.
    std::variant<int*, float*, bool*> value;
    double initial;
};

const Global kGlobals[] = {
    {"mainsound", &mainsound, 0},
    {"tempsound", &tempsound, 0},
    {"soundon", &soundon, 0},
    {"sound_flag", &sound_flag, 1},
    {"checkgirl1", &checkgirl1, 0},
    {"navigate", &navigate, 0},
    {"ScalePixels", &ScalePixels, 100},
    {"IsScaleWithAnimation", &IsScaleWithAnimation, 0},
    {"checkwinsize", &checkwinsize, 100},
    {"I5_HEIGHT", &I5_HEIGHT, 0},
    {"scroll_item_tapped", &scroll_item_tapped, 0},
    {"getposX", &getposX, 0},
    {"getposY", &getposY, 0},
    {"scroll_check", &scroll_check, 0},
    {"SlideposX", &SlideposX, 0},
    {"SlideposY", &SlideposY, 0},
    {"TAG_IS_TOUCH_ENABLED", &TAG_IS_TOUCH_ENABLED, 1},
    {"counttop", &counttop, 0},
    {"countbottom", &countbottom, 0},
    {"countdress", &countdress, 0},
    {"countsoka", &countsoka, 0},
    {"countshoes", &countshoes, 0},
    {"countneckleas", &countneckleas, 0},
    {"counthandbag", &counthandbag, 0},
    {"counthairband", &counthairband, 0},
    {"countgloves", &countgloves, 0},
    {"countearring", &countearring, 0},
    {"countbreslet", &countbreslet, 0},
    {"counthair", &counthair, 0},
};

struct Reader {
    GlobalInfo operator()(int* v) const { return {name, "int", double(*v)}; }
    GlobalInfo operator()(float* v) const { return {name, "float", double(*v)}; }
    GlobalInfo operator()(bool* v) const { return {name, "bool", *v ? 1.0 : 0.0}; }
    const char* name;
};

struct Resetter {
    void operator()(int* v) const { *v = int(initial); }
    void operator()(float* v) const { *v = float(initial); }
    // Any start value other than 0 means true, so the 0 listed for IsScaleWithAnimation resets it
    // to false.
    void operator()(bool* v) const { *v = initial != 0; }
    double initial;
};

}  // namespace

// The result is a snapshot: later changes to the globals do not show in it.
std::vector<GlobalInfo> inspectGameGlobals() {
    std::vector<GlobalInfo> out;
    for (const Global& g : kGlobals) out.push_back(std::visit(Reader{g.name}, g.value));
    return out;
}

// Writes the variables only. A wardrobe still open keeps its pictures although its counters are
// back at 0.
void resetGameGlobals() {
    for (const Global& g : kGlobals) std::visit(Resetter{g.initial}, g.value);
}
