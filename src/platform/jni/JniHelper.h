// Cached platform classes and methods, the thread's native-interface environment, and conversions of
// texts and engine values to and from platform objects. It makes no call into the activity by itself.
#pragma once

#include "engine/platform/Value.h"

#include <jni.h>

#include <list>
#include <string>
#include <vector>

namespace wendle::jni {

class Helper {
public:
    // Keeps the VM, global references to the four classes and the bundle and tweet method ids. A class
    // or method that is missing stays null (its pending exception cleared).
    static void initialize(JNIEnv* env);
    static bool isInitialized() { return _initialized; }
    // The calling thread's environment (attached on first use); null before initialize.
    static JNIEnv* getEnv();
    // Clears and reports a pending exception; true when there was one.
    static bool clearException(JNIEnv* env);

    static jstring string2jString(JNIEnv* env, const std::string& text);
    // "" for a null string or characters that cannot be had.
    static std::string jString2String(JNIEnv* env, jstring text);
    static jobjectArray stringList2jStringArray(JNIEnv* env, const std::list<std::string>& strings);
    static std::list<std::string> jStringArray2StringList(JNIEnv* env, jobjectArray array);
    static std::list<std::string> valueVector2StringList(const engine::ValueVector& values);
    // Null when the bundle class is missing.
    static jobject valueMap2jBundle(JNIEnv* env, const engine::ValueMap& values);
    static jobjectArray valueVector2jObjectArray(JNIEnv* env, const engine::ValueVector& values);

    static bool _initialized;
    static JavaVM* javaVM;
    static jclass jObjectClassID;
    static jclass jBundleClassID;
    static jclass jStringClassID;
    static jclass jTwitterClassID;
    static jmethodID jBundleConstructor;
    static jmethodID jBundlePutStringMethodID;
    static jmethodID jBundlePutBundleMethodID;
    static jmethodID jBundlePutStringArrayMethodID;
    static jmethodID jTwitterTweetMethodID;

private:
    // A value as a platform object: a string array or object array for a vector (as the caller says),
    // a bundle for a map, a string for anything else.
    static jobject valueToObject(JNIEnv* env, const engine::Value& value, bool vectorAsStrings);
};

}  // namespace wendle::jni
