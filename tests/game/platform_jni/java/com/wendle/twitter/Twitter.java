package com.wendle.twitter;

import java.util.ArrayList;
import java.util.List;

// Stand-in for the Twitter class: records tweets and completes them through the native callback.
public class Twitter {
    private static final List<String> tweets = new ArrayList<>();

    public static synchronized void tweet(String message, String imagePath) {
        tweets.add("tweet(" + message + "," + imagePath + ")");
    }

    public static synchronized String takeTweets() {
        String joined = String.join("|", tweets);
        tweets.clear();
        return joined;
    }

    private static native void nativeCallback(int result);

    public static void completeFromAnotherThread(int result) throws InterruptedException {
        Thread thread = new Thread(() -> nativeCallback(result));
        thread.start();
        thread.join();
    }
}
