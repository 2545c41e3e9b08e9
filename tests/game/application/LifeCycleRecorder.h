// Stand-ins that write one line into a shared log whenever the game calls them, each line saying what
// the game had done by then: the platform bridge (screens and notification calls), the audio backend
// (pause and resume), the drawing surface and the two foreground checks.
#pragma once

#include "engine/audio/SilentAudio.h"
#include "platform/PlatformBridge.h"

#include <functional>
#include <string>
#include <vector>

struct LifeCycleLog {
    std::vector<std::string> lines;
    // Appended to every line: the state the test wants to see at that moment.
    std::function<std::string()> state = [] { return std::string(); };
    void add(const std::string& what) { lines.push_back(what + state()); }
};

class SnapshotBridge final : public PlatformBridge {
public:
    explicit SnapshotBridge(LifeCycleLog& log) : log_(log) {}
    void goToURL(const std::string&, const std::string&) override {}
    void trackScreen(const std::string& name) override { log_.add("screen " + name); }
    void trackEvent(const std::string&) override {}
    void removeTicketNotification() override { log_.add("removeTicketNotification"); }
    void scheduleTicketNotification() override {}
    void enablePush() override {}
    void disablePush() override {}
    void enableScreenSleep() override {}
    void disableScreenSleep() override {}
    void reportBug() override {}
    void tweet(const std::string&, const std::string&, TweetCallback) override {}

private:
    LifeCycleLog& log_;
};

class RecordingAudio final : public engine::SilentAudio {
public:
    explicit RecordingAudio(LifeCycleLog& log) : log_(log) {}
    void pauseAllEffects() override {
        SilentAudio::pauseAllEffects();
        log_.add("pause effects");
    }
    void resumeAllEffects() override {
        SilentAudio::resumeAllEffects();
        log_.add("resume effects");
    }
    void pauseBackgroundMusic() override {
        SilentAudio::pauseBackgroundMusic();
        log_.add("pause music");
    }
    void resumeBackgroundMusic() override {
        SilentAudio::resumeBackgroundMusic();
        log_.add("resume music");
    }

private:
    LifeCycleLog& log_;
};
