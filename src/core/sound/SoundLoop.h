#pragma once

/// A loop or jingle that the sound manager plays as its current loop.
class SoundLoop {
public:
    virtual ~SoundLoop() = default;
    /// Starts it; `zero` starts the music silent (the jingles ignore it).
    virtual void Play(bool zero) = 0;
    /// Stops it (the music only moves to its muffled menu volume).
    virtual void Stop() = 0;
    /// Applies the music and effects options.
    virtual void OnOptionSettingChange() = 0;
};
