// A real JVM for the bridge's JNI tests, created once per test program with the stand-in classes on its
// class path (JNI_TEST_CLASS_PATH); the bridge is initialised and installed, the exported natives bound.
#pragma once

#include <jni.h>

#include <string>

namespace JvmFixture {

// The main thread's environment; the JVM starts on first use.
JNIEnv* env();
// Calls a static String method "()Ljava/lang/String;" of a stand-in class.
std::string callStaticString(const char* className, const char* method);
// Calls a static void method with one argument given by `signature`.
void callStaticVoid(const char* className, const char* method, const char* signature, ...);

}  // namespace JvmFixture
