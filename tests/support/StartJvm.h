// Starts the one JVM a test process may have, with the given class path, or stops the process
// with a line naming the suite: nothing in a JNI suite can run without it. The JVM writes no
// performance files and is destroyed when the process exits.
#pragma once

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace start_jvm_detail {

inline JavaVM*& startedVm() {
    static JavaVM* vm = nullptr;
    return vm;
}

inline void destroyStartedVm() {
    JavaVM* vm = startedVm();
    startedVm() = nullptr;
    if (vm != nullptr && vm->DestroyJavaVM() != JNI_OK) std::printf("the test JVM could not be destroyed\n");
}

}  // namespace start_jvm_detail

inline JNIEnv* startJvm(const std::string& classPathValue, const char* suite) {
    std::string classPath = "-Djava.class.path=" + classPathValue;
    // -Xrs: the JVM leaves the process's signals alone. -XX:-UsePerfData: no hsperfdata files, which
    // the JVM would put in /tmp whatever TMPDIR says and leave behind.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        std::printf("%s: the JVM did not start\n", suite);
        std::abort();
    }
    start_jvm_detail::startedVm() = vm;
    std::atexit(start_jvm_detail::destroyStartedVm);
    return static_cast<JNIEnv*>(env);
}
