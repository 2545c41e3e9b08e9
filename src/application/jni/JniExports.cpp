// The native functions the platform calls. They may arrive on any platform thread: each copies its
// arguments and posts the work to the engine's main-thread queue.
#include "deals/OVDeals.h"
#include "engine/host/Stage.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/TwitterAndroid.h"
#include "shell/GWUserData.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_dunmoor_baccarat_DMActivity_queueRedeemCode(JNIEnv* env, jobject, jstring code) {
    std::string copy = wendle::jni::Helper::jString2String(env, code);
    engine::Stage::getInstance().runOnMainThread(
        [copy = std::move(copy)]() { GWUserData::sharedUserData()->addRedeemCodeToQueue(copy); });
}

JNIEXPORT void JNICALL Java_com_dunmoor_baccarat_DMActivity_updateShop(JNIEnv*, jobject) {
    engine::Stage::getInstance().runOnMainThread([]() { OVDeals::sharedDeals()->forceCheckForNewDeals(); });
}

JNIEXPORT void JNICALL Java_com_wendle_twitter_Twitter_nativeCallback(JNIEnv*, jclass, jint result) {
    const int copy = result;
    engine::Stage::getInstance().runOnMainThread([copy]() { wendle::jni::TwitterAndroid::onComplete(copy); });
}

}  // extern "C"
