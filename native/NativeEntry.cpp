#include "native/NativeEntry.h"

#include "Classes/AppDelegate.h"
#include "engine-additions/EngineAdditions.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/Renderer.h"

namespace {

// Made by the first nativeInit, let go by nativeShutdown (before the host's engine context goes):
// nothing here is left for a static destructor.
vx::GLView* g_view = nullptr;  // retained
AppDelegate* g_app = nullptr;

}  // namespace

void nativeInit(int width, int height) {
    vx::Director& director = vx::Director::instance();
    if (!director.getOpenGLView()) {
        installEngineAdditions();
        if (!g_view) g_view = new vx::GLView();
        g_view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        if (!g_app) g_app = new AppDelegate(g_view);
        g_app->run();
        return;
    }
    // The GL context was recreated: the renderer forgets its GL state cache and every GPU object,
    // rebuilds its shaders and drawing state, and re-uploads textures from their sources on use.
    vx::Renderer::current().contextRecreated();
    vx::NotificationCenter::instance().postNotification("event_come_to_foreground", nullptr);
    director.setGLDefaultValues();
}

void nativeShutdown() {
    vx::Director& director = vx::Director::instance();
    director.reset();
    director.setOpenGLView(nullptr);
    delete g_app;
    g_app = nullptr;
    vx::safeRelease(g_view);
    removeEngineAdditions();
}
