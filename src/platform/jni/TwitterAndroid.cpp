/*
 * Keeps the callback on the native side while the Twitter class receives only the two texts.
 * onComplete() therefore gives its result to whichever callback is stored when it runs.
 */
#include "platform/jni/TwitterAndroid.h"

#include "platform/jni/JniHelper.h"

namespace wendle::jni {

TweetCallbackSlot TwitterAndroid::_currentCallback;

void TwitterAndroid::tweet(const std::string& message, const std::string& imagePath,
                           const std::function<void(int)>& callback) {
    // Stored before the call, so it is in place however soon the result arrives.
    _currentCallback.replace(callback);
    JNIEnv* env = Helper::getEnv();
    if (env == nullptr || Helper::jTwitterClassID == nullptr || Helper::jTwitterTweetMethodID == nullptr) {
        return;
    }
    jstring jMessage = Helper::string2jString(env, message);
    jstring jImagePath = Helper::string2jString(env, imagePath);
    env->CallStaticVoidMethod(Helper::jTwitterClassID, Helper::jTwitterTweetMethodID, jMessage, jImagePath);
    Helper::clearException(env);
    env->DeleteLocalRef(jImagePath);
    env->DeleteLocalRef(jMessage);
}

void TwitterAndroid::onComplete(int result) { _currentCallback.complete(result); }

}  // namespace wendle::jni
