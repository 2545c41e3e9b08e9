// The settings the save file carries for other owners: the cards module's deal
// speed and the audio manager's sound and music switches.
#pragma once

class SaveFileSettings {
public:
    virtual ~SaveFileSettings() = default;

    virtual int getDealSpeed() const = 0;
    // The owner refuses values outside its range.
    virtual void setDealSpeed(int speed) = 0;
    virtual bool isSoundEnabled() const = 0;
    virtual void setSoundEnabled(bool enabled) = 0;
    virtual bool isMusicEnabled() const = 0;
    virtual void setMusicEnabled(bool enabled) = 0;
};
