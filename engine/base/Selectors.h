#pragma once
// Member callbacks identified by (target, member pointer). Game classes derive from Ref through
// Node/Layer with single, non-virtual inheritance of Ref, so the static_casts below are valid and
// the scheduler, menus and call-function actions can compare and call them.
namespace vx {

class Ref;
class Node;

using SEL_SCHEDULE = void (Ref::*)(float dt);
using SEL_MenuHandler = void (Ref::*)(Ref* sender);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node* node);
using SEL_CallFuncND = void (Ref::*)(Node* node, void* data);
using SEL_CallFuncO = void (Ref::*)(Ref* object);

}  // namespace vx

#define vx_schedule_selector(f) static_cast<vx::SEL_SCHEDULE>(&f)
#define vx_menu_selector(f) static_cast<vx::SEL_MenuHandler>(&f)
#define vx_callfunc_selector(f) static_cast<vx::SEL_CallFunc>(&f)
#define vx_callfuncN_selector(f) static_cast<vx::SEL_CallFuncN>(&f)
#define vx_callfuncND_selector(f) static_cast<vx::SEL_CallFuncND>(&f)
#define vx_callfuncO_selector(f) static_cast<vx::SEL_CallFuncO>(&f)
