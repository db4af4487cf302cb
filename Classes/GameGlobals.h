#pragma once
// The process-wide game state that scenes share. Plain globals, as the scenes read and write them
// by name; everything runs on the engine's one GL thread, so nothing is locked.
#include <string>
#include <vector>

// Sound switches.
extern int mainsound;   // 1 = sound on (set at launch and by the home screen), 0 = switched off
extern int tempsound;   // 1 = scene effects are skipped and the home screen starts no music
extern int soundon;     // direction of the sound switch: 0 = next tap turns sound off
extern int sound_flag;  // the settings panel's own switch: 1 = on

// Girl choice and navigation.
extern int checkgirl1;  // 1 diana, 2 anna, 3 eliza, 4 lucy; 0 before a choice
extern int navigate;    // written by the salon and the wardrobe; nothing reads it

// View scaling.
extern float ScalePixels;          // the host's last requested percentage minus 1
extern bool IsScaleWithAnimation;  // set by the host's scale request
extern int checkwinsize;           // stays 100
extern int I5_HEIGHT;              // 44 only when checkwinsize is 1

// Touch and scrolling state of the containers.
extern int scroll_item_tapped;  // set to 1 by a tap on a scrolling menu item
extern float getposX;           // window location of the last scrolling-menu tap
extern float getposY;
extern int scroll_check;  // 0 when a scrolling-menu touch begins, 1 once it moves
extern float SlideposX;   // sliding layer: touch location at began and at ended
extern float SlideposY;
extern int TAG_IS_TOUCH_ENABLED;  // sliding layer: 2 while dragging, 1 after a tap

// The wardrobe's per-category counters: the entry last put on, 0 when none. They outlive the scene.
extern int counttop;
extern int countbottom;
extern int countdress;
extern int countsoka;
extern int countshoes;
extern int countneckleas;
extern int counthandbag;
extern int counthairband;
extern int countgloves;
extern int countearring;
extern int countbreslet;
extern int counthair;

// One shared global as dumps show it.
struct GlobalInfo {
    std::string name;
    std::string type;  // "int", "float" or "bool"
    double value;      // the value, widened; bools are 0 or 1
};

// Every shared global above, in declaration order.
std::vector<GlobalInfo> inspectGameGlobals();

// Puts every global back to its value at process start (tests run many games in one process).
void resetGameGlobals();
