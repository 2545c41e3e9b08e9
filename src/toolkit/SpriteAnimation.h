// A named frame animation that owns the sprite it plays on: frames from the
// engine's sprite-frame cache, a duration for one run, Single (stops on its
// last frame and reports finished) or Loop (until stopped). The owner places
// the sprite in a scene and calls update() once per frame. Main thread only.
// Reading one entry of an animation collection file lives in
// SpriteAnimationReader.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionHandle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "toolkit/SpriteAnimationTypes.h"
#include "toolkit/TextArg.h"

class FileReader;

class SpriteAnimation {
public:
    // 1/30 s as a single-precision value.
    static const float minimumDuration;
    // A file entry asking for more frames than this fails before anything is allocated.
    static constexpr int MAXIMUM_FRAME_COUNT = 4096;

    SpriteAnimation(TextArg name, TextArg spriteFileName, float duration, int type,
                    const std::vector<engine::SpriteFrame*>& frames = {});
    SpriteAnimation(const SpriteAnimation& other);
    SpriteAnimation& operator=(const SpriteAnimation& other);
    virtual ~SpriteAnimation();
    SpriteAnimation* clone() const { return new SpriteAnimation(*this); }

    const std::string& getName() const { return name; }
    const std::string& getSpriteFileName() const { return spriteFileName; }
    SpriteAnimationTypes::SpriteAnimationType getType() const { return type; }
    const char* getTypeName() const { return SpriteAnimationTypes::toString(type); }
    float getDuration() const { return duration; }
    engine::SpriteAnimation* getAnimation() const { return animation.get(); }
    engine::Sprite* getSprite() const { return sprite.get(); }
    bool isAutomaticVisibilityEnabled() const { return automaticVisibility; }

    void setName(TextArg text);
    void setSpriteFileName(TextArg text);
    void setType(SpriteAnimationTypes::SpriteAnimationType value) { setType(static_cast<int>(value)); }
    void setType(int value);
    void setType(const char* text);
    void setType(const std::string& text) { setType(text.c_str()); }
    // Refused below the minimum.
    bool setDuration(float seconds);
    void setAutomaticVisibilityEnabled(bool enabled);
    // Under automatic visibility the sprite shows exactly while playing.
    void updateVisibility();

    int numberOfSpriteFrames() const { return static_cast<int>(frames.size()); }
    bool hasSpriteFrame(const engine::SpriteFrame* frame) const { return indexOfSpriteFrame(frame) >= 0; }
    int indexOfSpriteFrame(const engine::SpriteFrame* frame) const;
    engine::SpriteFrame* getSpriteFrame(int index) const;
    // The first frame added creates the sprite from the cache entry named by
    // the sprite file name.
    bool addSpriteFrame(engine::SpriteFrame* frame);
    bool addSpriteFrames(const std::vector<engine::SpriteFrame*>& list);

    virtual bool play();
    virtual bool isPlaying() const { return playing; }
    virtual bool isFinished() const;
    virtual void stop();
    // Ends a run the action has finished; the time is not used.
    virtual void update(float seconds);
    void setPlaying(bool value);
    // Run by the end of a Single animation.
    void animationFinished() { setPlaying(false); }

    virtual bool isPaused() const { return paused; }
    // Pauses or resumes the sprite's actions when the flag changes.
    virtual void setPaused(bool value);
    virtual void pause() { setPaused(true); }
    virtual void unpause() { setPaused(false); }
    virtual void resume() { setPaused(false); }
    virtual bool togglePaused();

    // Equal names ignoring case.
    bool operator==(const SpriteAnimation& other) const;
    bool operator!=(const SpriteAnimation& other) const { return !(*this == other); }

    // One entry from the reader's position; null when it cannot be completed.
    // The caller owns the result.
    static SpriteAnimation* readFrom(FileReader& reader);

private:
    void copyFrom(const SpriteAnimation& other);
    void releaseAll();

    std::string name;
    std::string spriteFileName;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    SpriteAnimationTypes::SpriteAnimationType type = SpriteAnimationTypes::defaultSpriteAnimationType;
    float duration = minimumDuration;
    engine::RefPtr<engine::SpriteAnimation> animation;
    engine::RefPtr<engine::Sprite> sprite;
    engine::RefPtr<engine::Action> action;
    engine::ActionHandle actionRun;
    bool playing = false;
    bool paused = false;
    bool automaticVisibility = true;
};
