// The phone library as the platform uses it: a real JVM loads it through the stand-in activity's class
// loader, JNI_OnLoad runs, and the platform's natives bind to the exported functions by name.
#include <gtest/gtest.h>

#include <jni.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/StartJvm.h"

namespace {

const char* const ACTIVITY = "com/dunmoor/baccarat/DMActivity";
const char* const TWITTER = "com/wendle/twitter/Twitter";


JNIEnv* jvm() {
    static JNIEnv* const env = startJvm(STAND_IN_CLASS_PATH, "phone library test");
    return env;
}

// Clears a pending exception; answers whether there was one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// NativeLoader.load(PHONE_LIBRARY) with standard output caught; answers what was written.
std::string loadLibraryCatchingOutput(JNIEnv* env) {
    char outputPath[] = "/tmp/phone-library-XXXXXX";
    const int file = mkstemp(outputPath);
    std::fflush(stdout);
    const int savedOutput = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);

    jclass loader = env->FindClass("com/dunmoor/baccarat/NativeLoader");
    jstring path = env->NewStringUTF(PHONE_LIBRARY);
    env->CallStaticVoidMethod(loader, env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V"), path);

    std::fflush(stdout);
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    close(file);
    std::ifstream in(outputPath);
    std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(outputPath);
    return written;
}

jobject activity(JNIEnv* env) {
    jclass cls = env->FindClass(ACTIVITY);
    return env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "getActivity", "()Ljava/lang/Object;"));
}

// Each of the platform's natives, called on this thread as the platform would.
struct NativeCall {
    const char* name;
    void (*call)(JNIEnv*);
};

const NativeCall NATIVES[] = {
    {"queueRedeemCode",
     [](JNIEnv* env) {
         jclass cls = env->FindClass(ACTIVITY);
         env->CallVoidMethod(activity(env), env->GetMethodID(cls, "queueRedeemCode", "(Ljava/lang/String;)V"),
                             env->NewStringUTF("SPRING50"));
     }},
    {"updateShop",
     [](JNIEnv* env) {
         jclass cls = env->FindClass(ACTIVITY);
         env->CallVoidMethod(activity(env), env->GetMethodID(cls, "updateShop", "()V"));
     }},
    {"nativeCallback",
     [](JNIEnv* env) {
         jclass cls = env->FindClass(TWITTER);
         env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "nativeCallback", "(I)V"), 0);
     }},
};

TEST(PhoneLibrary, LoadingRunsJniOnLoadThenThePlatformNativesBindByTheirExportedNames) {
    JNIEnv* env = jvm();
    for (const NativeCall& native : NATIVES) {
        native.call(env);
        EXPECT_TRUE(threw(env)) << native.name << " is bound before the library is loaded";
    }

    const std::string output = loadLibraryCatchingOutput(env);
    ASSERT_FALSE(threw(env)) << "System.load refused the library (JNI_OnLoad failed?)";
    EXPECT_EQ(output, "main: JNI_OnLoad\n");

    for (const NativeCall& native : NATIVES) {
        native.call(env);
        EXPECT_FALSE(threw(env)) << native.name << " did not bind to the library";
    }
}

}  // namespace
