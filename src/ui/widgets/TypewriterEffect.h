#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

/// Reveals a text graphic's text character by character (whole UTF-8 characters) on the unscaled
/// clock, with pauses after line breaks and sentence ends and an optional fade-in of each character.
class TypewriterEffect : public engine::Behaviour {
public:
    /// One character fading in.
    struct FadeEntry {
        /// Byte offset of the character in the full text.
        int index = 0;
        std::string text;
        float alpha = 0.0f;
    };

    int charsPerSecond = 20;
    /// Seconds each character fades in over (0: no fade).
    float fadeInTime = 0.0f;
    /// Extra pause after a '.', '!' or '?' that ends a sentence.
    float delayOnPeriod = 0.0f;
    /// Extra pause after a line break.
    float delayOnNewLine = 0.0f;
    /// Keep the unrevealed rest as invisible text, so the layout does not move.
    bool keepFullDimensions = false;
    /// Looped while typing.
    std::shared_ptr<engine::AudioClip> audioClip;
    /// Fired when the reveal ends.
    engine::Event<> onFinished;

    /// The typewriter reporting its end, or null.
    static inline TypewriterEffect* current = nullptr;

    /// Whether a reveal runs.
    bool isActive() const { return mActive; }
    /// Starts revealing the graphic's current text from its first character.
    void ResetToBeginning();
    /// Ends the reveal at once, showing the whole text.
    void Finish();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::ui::Text* mLabel = nullptr;
    std::string mFullText;
    /// Bytes revealed (always at a character boundary).
    int mCurrentOffset = 0;
    /// Unscaled clock time of the next reveal.
    float mNextChar = 0.0f;
    bool mReset = true;
    bool mActive = false;
    engine::AudioSource* mAudioSource = nullptr;
    std::vector<FadeEntry> mFade;

private:
    void Step();
    void ShowRevealed();
    void StopSound();
    std::string mShown;
};
