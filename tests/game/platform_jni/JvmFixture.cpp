/*
 * Starts one JVM for the test program and offers small helpers for calling static Java methods.
 * The first env() call creates the JVM, binds the native methods and then installs the JNI bridge;
 * later calls return the same environment. Tests reach Java through the two call helpers, which
 * look up the class and method by name each time.
 */
#include "JvmFixture.h"

#include "platform/jni/JniHelper.h"
#include "platform/jni/JniPlatformBridge.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

extern "C" {
// Declared by hand with C linkage, since the JVM's naming scheme fixes these symbols and the table
// below needs their addresses.
JNIEXPORT void JNICALL Java_com_dunmoor_baccarat_DMActivity_queueRedeemCode(JNIEnv*, jobject, jstring);
JNIEXPORT void JNICALL Java_com_dunmoor_baccarat_DMActivity_updateShop(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_wendle_twitter_Twitter_nativeCallback(JNIEnv*, jclass, jint);

// The JVM uses SIGSEGV for its own null checks; the address sanitiser must let it.
const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }
}

#include "support/StartJvm.h"

namespace JvmFixture {

namespace {

// Binds the stand-ins' native methods to the exported functions; the JVM checks names and signatures.
void bindNatives(JNIEnv* jni) {
    // The JNI struct has non-const char pointers, hence the casts. The second string is the Java
    // signature: one String argument and no result for the first method.
    const JNINativeMethod activityNatives[] = {
        {const_cast<char*>("queueRedeemCode"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(Java_com_dunmoor_baccarat_DMActivity_queueRedeemCode)},
        {const_cast<char*>("updateShop"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_com_dunmoor_baccarat_DMActivity_updateShop)},
    };
    const JNINativeMethod twitterNatives[] = {
        {const_cast<char*>("nativeCallback"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(Java_com_wendle_twitter_Twitter_nativeCallback)},
    };
    // A test program may lack one of the classes on its class path; its methods are then skipped.
    // A class that is there but does not match stops the program.
    if (jclass activity = jni->FindClass("com/dunmoor/baccarat/DMActivity")) {
        if (jni->RegisterNatives(activity, activityNatives, 2) != 0) {
            std::printf("jni test: activity natives do not match\n");
            std::abort();
        }
    }
    // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed until
    // it is cleared.
    jni->ExceptionClear();
    if (jclass twitter = jni->FindClass("com/wendle/twitter/Twitter")) {
        if (jni->RegisterNatives(twitter, twitterNatives, 1) != 0) {
            std::printf("jni test: Twitter natives do not match\n");
            std::abort();
        }
    }
    jni->ExceptionClear();
}

JNIEnv* start() {
    JNIEnv* environment = startJvm(JNI_TEST_CLASS_PATH, "jni test");
    bindNatives(environment);
    JniPlatformBridge::installWith(environment);
    return environment;
}

}  // namespace

JNIEnv* env() {
    // Initialised once, on the first call. A JNIEnv belongs to the thread it was made on, so other
    // threads must not use this pointer.
    static JNIEnv* const environment = start();
    return environment;
}

std::string callStaticString(const char* className, const char* method) {
    JNIEnv* jni = env();
    jclass cls = jni->FindClass(className);
    jmethodID id = jni->GetStaticMethodID(cls, method, "()Ljava/lang/String;");
    auto text = static_cast<jstring>(jni->CallStaticObjectMethod(cls, id));
    std::string copy = wendle::jni::Helper::jString2String(jni, text);
    // This thread does not return into Java, which would free local references, so they are
    // deleted by hand once the text is copied.
    jni->DeleteLocalRef(text);
    jni->DeleteLocalRef(cls);
    return copy;
}

// Variable arguments are not checked or converted, so what the caller passes has to match
// `signature` exactly.
void callStaticVoid(const char* className, const char* method, const char* signature, ...) {
    JNIEnv* jni = env();
    jclass cls = jni->FindClass(className);
    jmethodID id = jni->GetStaticMethodID(cls, method, signature);
    va_list arguments;
    va_start(arguments, signature);
    jni->CallStaticVoidMethodV(cls, id, arguments);
    va_end(arguments);
    jni->DeleteLocalRef(cls);
}

}  // namespace JvmFixture
