/*
 * Looks up classes and method ids once, then converts between engine values and JNI objects with
 * them. initialize() has to come first: getEnv() needs the stored VM, and the array and bundle
 * conversions return null while their class is unset. For nested containers valueToObject() and
 * the two container conversions call each other until plain strings are reached. The objects
 * returned are local references, which the caller releases.
 */
#include "platform/jni/JniHelper.h"

namespace wendle::jni {

bool Helper::_initialized = false;
JavaVM* Helper::javaVM = nullptr;
jclass Helper::jObjectClassID = nullptr;
jclass Helper::jBundleClassID = nullptr;
jclass Helper::jStringClassID = nullptr;
jclass Helper::jTwitterClassID = nullptr;
jmethodID Helper::jBundleConstructor = nullptr;
jmethodID Helper::jBundlePutStringMethodID = nullptr;
jmethodID Helper::jBundlePutBundleMethodID = nullptr;
jmethodID Helper::jBundlePutStringArrayMethodID = nullptr;
jmethodID Helper::jTwitterTweetMethodID = nullptr;

namespace {

// FindClass returns a local reference that is valid only during the current native call, so a
// class kept in a static field has to be promoted to a global reference.
jclass globalClass(JNIEnv* env, const char* path) {
    jclass local = env->FindClass(path);
    if (local == nullptr) {
        Helper::clearException(env);
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// A null class gives a null id without asking JNI, so a class that was not found leaves its
// methods null too. JNI looks up static and instance methods through different functions, hence
// the flag.
jmethodID method(JNIEnv* env, jclass cls, const char* name, const char* signature, bool isStatic) {
    if (cls == nullptr) {
        return nullptr;
    }
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, name, signature) : env->GetMethodID(cls, name, signature);
    if (id == nullptr) {
        Helper::clearException(env);
    }
    return id;
}

// A new array of `elementClass` with one element per item, made by `toObject` (each local reference is
// released once stored). Null when the class is missing or the array cannot be made.
template <typename Items, typename ToObject>
jobjectArray newArray(JNIEnv* env, jclass elementClass, const Items& items, ToObject toObject) {
    if (elementClass == nullptr) {
        return nullptr;
    }
    // Slots start as null, and an item that cannot be converted leaves null in its slot, so the
    // positions still match those in items.
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(items.size()), elementClass, nullptr);
    if (array == nullptr) {
        Helper::clearException(env);
        return nullptr;
    }
    jsize index = 0;
    for (const auto& item : items) {
        jobject element = toObject(item);
        env->SetObjectArrayElement(array, index++, element);
        // The array holds its own reference to the element. Releasing ours in each round stops a
        // long list from filling the local reference table.
        env->DeleteLocalRef(element);
    }
    return array;
}

}  // namespace

void Helper::initialize(JNIEnv* env) {
    if (env == nullptr) {
        return;
    }
    _initialized = true;
    // The VM is kept rather than env because an environment belongs to one thread, while the VM
    // serves the whole process; getEnv() derives the right environment from it.
    env->GetJavaVM(&javaVM);
    jObjectClassID = globalClass(env, "java/lang/Object");
    jBundleClassID = globalClass(env, "android/os/Bundle");
    jStringClassID = globalClass(env, "java/lang/String");
    jTwitterClassID = globalClass(env, "com/wendle/twitter/Twitter");
    // The classes above must be resolved before this point, since each lookup reads its cached
    // class. "<init>" is the JNI name for a constructor.
    jBundleConstructor = method(env, jBundleClassID, "<init>", "()V", false);
    jBundlePutStringMethodID =
        method(env, jBundleClassID, "putString", "(Ljava/lang/String;Ljava/lang/String;)V", false);
    jBundlePutBundleMethodID =
        method(env, jBundleClassID, "putBundle", "(Ljava/lang/String;Landroid/os/Bundle;)V", false);
    jBundlePutStringArrayMethodID =
        method(env, jBundleClassID, "putStringArray", "(Ljava/lang/String;[Ljava/lang/String;)V", false);
    jTwitterTweetMethodID = method(env, jTwitterClassID, "tweet", "(Ljava/lang/String;Ljava/lang/String;)V", true);
}

JNIEnv* Helper::getEnv() {
    if (javaVM == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    // Attaching is tried only when the thread is detached; an attached thread skips the second
    // half of the condition. With any other GetEnv error env stays null, and null is returned.
    if (javaVM->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        javaVM->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

// Few JNI functions may be called while an exception is pending, so this runs after calls that can
// throw and before the next ordinary one.
bool Helper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

jstring Helper::string2jString(JNIEnv* env, const std::string& text) {
    // Reading stops at the first zero byte, so text after an embedded zero is not carried over. On
    // failure the pending exception is cleared and the caller sees only null.
    jstring result = env->NewStringUTF(text.c_str());
    if (result == nullptr) {
        clearException(env);
    }
    return result;
}

std::string Helper::jString2String(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return "";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {
        clearException(env);
        return "";
    }
    // The copy must be made before the release below, after which chars is no longer valid.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

jobjectArray Helper::stringList2jStringArray(JNIEnv* env, const std::list<std::string>& strings) {
    return newArray(env, jStringClassID, strings, [env](const std::string& text) { return string2jString(env, text); });
}

std::list<std::string> Helper::jStringArray2StringList(JNIEnv* env, jobjectArray array) {
    std::list<std::string> strings;
    if (array == nullptr) {
        return strings;
    }
    const jsize length = env->GetArrayLength(array);
    for (jsize i = 0; i < length; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // A null element becomes "", so the list keeps the length and order of the array.
        strings.push_back(jString2String(env, element));
        env->DeleteLocalRef(element);
    }
    return strings;
}

std::list<std::string> Helper::valueVector2StringList(const engine::ValueVector& values) {
    std::list<std::string> strings;
    for (const engine::Value& value : values) {
        strings.push_back(value.asString());
    }
    return strings;
}

// The flag affects vectors only: inside a map a vector becomes a string array, inside another
// vector an object array. A map becomes a bundle in both places.
jobject Helper::valueToObject(JNIEnv* env, const engine::Value& value, bool vectorAsStrings) {
    switch (value.getType()) {
        case engine::Value::Type::Vector:
            return vectorAsStrings ? stringList2jStringArray(env, valueVector2StringList(value.asValueVector()))
                                   : valueVector2jObjectArray(env, value.asValueVector());
        case engine::Value::Type::Map:
            return valueMap2jBundle(env, value.asValueMap());
        default:
            return string2jString(env, value.asString());
    }
}

jobject Helper::valueMap2jBundle(JNIEnv* env, const engine::ValueMap& values) {
    if (jBundleClassID == nullptr || jBundleConstructor == nullptr) {
        return nullptr;
    }
    jobject bundle = env->NewObject(jBundleClassID, jBundleConstructor);
    if (bundle == nullptr) {
        clearException(env);
        return nullptr;
    }
    for (const auto& [key, value] : values) {
        // The method chosen must accept what valueToObject() makes for the same type: a string
        // array for a vector, a bundle for a map, a string otherwise. JNI does not convert
        // arguments, so a new case there needs a matching one here.
        jmethodID put = jBundlePutStringMethodID;
        if (value.getType() == engine::Value::Type::Vector) {
            put = jBundlePutStringArrayMethodID;
        } else if (value.getType() == engine::Value::Type::Map) {
            put = jBundlePutBundleMethodID;
        }
        // A missing put method drops only the entries of its type; the rest still go in.
        if (put == nullptr) {
            continue;
        }
        jstring jKey = string2jString(env, key);
        jobject jValue = valueToObject(env, value, true);
        env->CallVoidMethod(bundle, put, jKey, jValue);
        // Cleared for each entry, so an exception from one put does not affect the entries after
        // it.
        clearException(env);
        env->DeleteLocalRef(jValue);
        env->DeleteLocalRef(jKey);
    }
    return bundle;
}

// An empty vector gives an array of length 0, not null; null means that the class is missing or
// the array could not be created.
jobjectArray Helper::valueVector2jObjectArray(JNIEnv* env, const engine::ValueVector& values) {
    return newArray(env, jObjectClassID, values,
                    [env](const engine::Value& value) { return valueToObject(env, value, false); });
}

}  // namespace wendle::jni
