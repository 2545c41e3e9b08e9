/*
 * Forwards the bridge's void calls to the running activity over JNI. Each of them hands a Java
 * method name, a signature and its texts to callActivity, which gets the environment from Helper,
 * looks the activity up afresh and releases its local references before returning. Tweets and the
 * locale take their own paths: the first goes to TwitterAndroid, the second asks java.util.Locale.
 * installWith has to run before any of this, because Helper has no environment to give until it is
 * initialized.
 */
#include "platform/jni/JniPlatformBridge.h"

#include "platform/jni/JniHelper.h"
#include "platform/jni/TwitterAndroid.h"

#include <vector>

namespace {

constexpr const char* ACTIVITY_CLASS = "com/dunmoor/baccarat/DMActivity";
// The signature must agree both with the Java method and with the number of texts passed:
// ONE_STRING goes with one argument, TWO_STRINGS with two. CallVoidMethodA reads as many values as
// the method declares and has no way to check the array's length.
constexpr const char* NO_ARGUMENTS = "()V";
constexpr const char* ONE_STRING = "(Ljava/lang/String;)V";
constexpr const char* TWO_STRINGS = "(Ljava/lang/String;Ljava/lang/String;)V";

using wendle::jni::Helper;

// Calls a void method of the running activity with text arguments. Skipped without a trace when the
// class, "getActivity", the activity object or the method is missing; exceptions are cleared.
void callActivity(const char* name, const char* signature, const std::vector<std::string>& arguments) {
    JNIEnv* env = Helper::getEnv();
    if (env == nullptr) {
        return;
    }
    jclass activityClass = env->FindClass(ACTIVITY_CLASS);
    if (activityClass == nullptr) {
        Helper::clearException(env);
        return;
    }
    jobject activity = nullptr;
    jmethodID getActivity = env->GetStaticMethodID(activityClass, "getActivity", "()Ljava/lang/Object;");
    if (getActivity != nullptr) {
        activity = env->CallStaticObjectMethod(activityClass, getActivity);
    }
    // A failed lookup or a throwing getActivity leaves an exception pending, which has to be
    // cleared before GetMethodID may be called. The activity is null in both cases, so target
    // becomes null and the call is skipped.
    Helper::clearException(env);
    jmethodID target = activity != nullptr ? env->GetMethodID(activityClass, name, signature) : nullptr;
    Helper::clearException(env);
    if (target != nullptr) {
        std::vector<jvalue> values(arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i) {
            values[i].l = Helper::string2jString(env, arguments[i]);
        }
        env->CallVoidMethodA(activity, target, values.data());
        Helper::clearException(env);
        // Local references otherwise last until the native frame returns to Java, so repeated
        // calls from a long-running native loop would pile them up.
        for (const jvalue& value : values) {
            env->DeleteLocalRef(value.l);
        }
    }
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(activityClass);
}

}  // namespace

void JniPlatformBridge::installWith(JNIEnv* env) {
    if (env == nullptr) {
        return;
    }
    // The classes and method ids are cached before the bridge can be reached through current().
    Helper::initialize(env);
    PlatformBridge::install(std::make_unique<JniPlatformBridge>());
}

void JniPlatformBridge::goToURL(const std::string& url, const std::string& appUrl) {
    callActivity("goToURL", TWO_STRINGS, {url, appUrl});
}

void JniPlatformBridge::trackScreen(const std::string& name) { callActivity("trackScreen", ONE_STRING, {name}); }

void JniPlatformBridge::trackEvent(const std::string& name) { callActivity("trackEvent", ONE_STRING, {name}); }

void JniPlatformBridge::removeTicketNotification() { callActivity("removeTicketNotification", NO_ARGUMENTS, {}); }

void JniPlatformBridge::scheduleTicketNotification() { callActivity("scheduleTicketNotification", NO_ARGUMENTS, {}); }

void JniPlatformBridge::enablePush() { callActivity("enablePush", NO_ARGUMENTS, {}); }

void JniPlatformBridge::disablePush() { callActivity("disablePush", NO_ARGUMENTS, {}); }

void JniPlatformBridge::enableScreenSleep() { callActivity("enableScreenSleep", NO_ARGUMENTS, {}); }

void JniPlatformBridge::disableScreenSleep() { callActivity("disableScreenSleep", NO_ARGUMENTS, {}); }

void JniPlatformBridge::reportBug() { callActivity("reportBug", NO_ARGUMENTS, {}); }

void JniPlatformBridge::tweet(const std::string& message, const std::string& imagePath, TweetCallback callback) {
    wendle::jni::TwitterAndroid::tweet(message, imagePath, std::move(callback));
}

std::string JniPlatformBridge::systemLocale() {
    JNIEnv* env = Helper::getEnv();
    if (env == nullptr) return PlatformBridge::systemLocale();
    // java.util.Locale.getDefault().toLanguageTag(): the device's language, e.g. "zh-Hans-CN" or "zh-CN".
    std::string tag;
    jclass localeClass = env->FindClass("java/util/Locale");
    jmethodID getDefault =
        localeClass != nullptr ? env->GetStaticMethodID(localeClass, "getDefault", "()Ljava/util/Locale;") : nullptr;
    jmethodID toTag =
        localeClass != nullptr ? env->GetMethodID(localeClass, "toLanguageTag", "()Ljava/lang/String;") : nullptr;
    Helper::clearException(env);
    jobject locale = getDefault != nullptr ? env->CallStaticObjectMethod(localeClass, getDefault) : nullptr;
    Helper::clearException(env);
    if (locale != nullptr && toTag != nullptr) {
        auto text = static_cast<jstring>(env->CallObjectMethod(locale, toTag));
        // When toLanguageTag throws or gives null, the tag stays empty. The fallback to the
        // environment variables applies only when there is no JNIEnv, not to a failed lookup.
        if (!Helper::clearException(env) && text != nullptr) tag = Helper::jString2String(env, text);
        if (text != nullptr) env->DeleteLocalRef(text);
    }
    if (locale != nullptr) env->DeleteLocalRef(locale);
    if (localeClass != nullptr) env->DeleteLocalRef(localeClass);
    return tag;
}
