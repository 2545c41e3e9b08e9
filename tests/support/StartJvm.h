// Starts the one JVM a test process may have, with the given class path, or stops the process
// with a line naming the suite: nothing in a JNI suite can run without it.
#pragma once

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline JNIEnv* startJvm(const std::string& classPathValue, const char* suite) {
    std::string classPath = "-Djava.class.path=" + classPathValue;
    // -Xrs: the JVM leaves the process's signals alone.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        std::printf("%s: the JVM did not start\n", suite);
        std::abort();
    }
    return static_cast<JNIEnv*>(env);
}
