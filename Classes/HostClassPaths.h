#pragma once
// The host classes the game calls, by their Java class paths. The activity class path is the one
// the host names itself; the others are this game's choice (the Java host must use the same).
namespace HostClassPaths {

// The host's own activity.
inline constexpr const char* kVexorialActivity = "com/veltrano/vexorial/Vexorial";
// The engine's Java activity and GL surface view, in the engine's Java library package.
inline constexpr const char* kEngineActivity = "com/veltrano/vexorial/lib/VexorialActivity";
inline constexpr const char* kEngineGLSurfaceView = "com/veltrano/vexorial/lib/VexorialGLSurfaceView";
// An activity of the engine's Java library package that shows the video adverts.
inline constexpr const char* kVeltranoActivityWithoutMoreRate =
    "com/veltrano/vexorial/lib/VeltranoActivityWithoutMoreRate";
// The analytics class of the engine's Java library package.
inline constexpr const char* kGoogleAnalytics = "com/veltrano/vexorial/lib/GoogleAnalytics";
// The host's bridge class: receives the share call and declares the native methods the host calls
// (the exported native names follow this path).
inline constexpr const char* kAndroidJNI = "com/veltrano/vexorial/AndroidJNI";

// What the activity's static accessors return.
inline constexpr const char* kActivityAccessorSignature = "()Lcom/veltrano/vexorial/Vexorial;";

}  // namespace HostClassPaths
