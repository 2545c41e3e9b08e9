package com.dunmoor.baccarat;

// Loads the game library the way the platform activity does, so its JNI_OnLoad runs with this class
// loader and the natives of the stand-ins bind to the library's exported functions by name.
public class NativeLoader {
    public static void load(String path) {
        System.load(path);
    }
}
