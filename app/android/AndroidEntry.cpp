// The phone build's library-load entry. The platform calls JNI_OnLoad once, on its own thread, when it
// loads the library: the bridge caches its classes and methods with that thread's environment and the
// one GameApplication is made for the engine's launch, background and foreground calls.
#include "application/GameApplication.h"
#include "engine/platform/Log.h"
#include "platform/jni/JniPlatformBridge.h"
#include "shell/GWForegroundChecks.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::logLine("main", "JNI_OnLoad");
    JniPlatformBridge::installWith(env);
    GWHelperFunctions::installGameChecks();
    GameApplication::getInstance();
    return JNI_VERSION_1_6;
}
