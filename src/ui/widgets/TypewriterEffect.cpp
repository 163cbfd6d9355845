#include "ui/widgets/TypewriterEffect.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RealTime.h"
#include "ui/widgets/UGUIText.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<TypewriterEffect>("TypewriterEffect")
        .Field("charsPerSecond", &TypewriterEffect::charsPerSecond)
        .Field("fadeInTime", &TypewriterEffect::fadeInTime)
        .Field("delayOnPeriod", &TypewriterEffect::delayOnPeriod)
        .Field("delayOnNewLine", &TypewriterEffect::delayOnNewLine)
        .Field("keepFullDimensions", &TypewriterEffect::keepFullDimensions);
    return true;
}();

// The byte length of the UTF-8 character starting with `lead` (1 for a stray byte).
int CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

constexpr const char* kHidden = "<color=#ffffff00>";
constexpr const char* kClose = "</color>";

}  // namespace

void TypewriterEffect::OnEnable() {
    if (mLabel == nullptr) mLabel = GetComponent<ui::Text>();
    if (mAudioSource == nullptr) {
        mAudioSource = GetComponent<AudioSource>();
        if (mAudioSource == nullptr) {
            mAudioSource = gameObject()->AddComponent<AudioSource>();
            mAudioSource->SetClip(audioClip);
            mAudioSource->SetLoop(true);
            mAudioSource->SetPlayOnAwake(false);
        }
    }
}

void TypewriterEffect::OnDisable() {
    Finish();
}

void TypewriterEffect::ResetToBeginning() {
    mReset = true;
    mActive = true;
    mCurrentOffset = 0;
    mNextChar = 0.0f;
    Step();
}

void TypewriterEffect::Update() {
    if (mActive) Step();
}

void TypewriterEffect::ShowRevealed() {
    if (mLabel == nullptr) return;
    const size_t offset = static_cast<size_t>(mCurrentOffset);
    mShown.assign(mFullText, 0, offset);
    if (keepFullDimensions && offset < mFullText.size()) {
        mShown += kHidden;
        mShown.append(mFullText, offset, std::string::npos);
        mShown += kClose;
    }
    mLabel->SetText(mShown);
}

void TypewriterEffect::Step() {
    if (mLabel == nullptr) mLabel = GetComponent<ui::Text>();
    if (mReset) {
        mCurrentOffset = 0;
        mReset = false;
        mFullText = mLabel != nullptr ? mLabel->text() : std::string();
        mFade.clear();
        if (mAudioSource != nullptr && mAudioSource->clip() != nullptr) mAudioSource->Play();
    }
    if (mFullText.empty()) return;

    const int length = static_cast<int>(mFullText.size());
    const float now = RealTime::time();
    bool revealed = false;
    while (mCurrentOffset < length && mNextChar <= now) {
        const int last = mCurrentOffset;
        const unsigned char ch = static_cast<unsigned char>(mFullText[static_cast<size_t>(last)]);
        mCurrentOffset = std::min(length, last + CharLength(ch));
        float delay = 1.0f / static_cast<float>(std::max(1, charsPerSecond));
        if (ch == '\n') {
            delay += delayOnNewLine;
        } else if (ch == '.' || ch == '!' || ch == '?') {
            if (mCurrentOffset >= length ||
                static_cast<unsigned char>(mFullText[static_cast<size_t>(mCurrentOffset)]) <= ' ')
                delay += delayOnPeriod;
        }
        mNextChar = (mNextChar == 0.0f ? now : mNextChar) + delay;
        if (fadeInTime > 0.0f) {
            mFade.push_back(
                {last,
                 mFullText.substr(static_cast<size_t>(last), static_cast<size_t>(mCurrentOffset - last)),
                 0.0f});
        } else {
            revealed = true;
        }
    }
    if (revealed) ShowRevealed();

    if (!mFade.empty()) {
        const float step = RealTime::deltaTime() / fadeInTime;
        for (FadeEntry& fade : mFade)
            fade.alpha += step;
        std::erase_if(mFade, [](const FadeEntry& f) { return f.alpha >= 1.0f; });
        if (mFade.empty()) {
            ShowRevealed();
        } else if (mLabel != nullptr) {
            mShown.assign(mFullText, 0, static_cast<size_t>(mFade.front().index));
            for (const FadeEntry& fade : mFade) {
                mShown += "<color=#ffffff";
                mShown += UGUIText::EncodeAlpha(fade.alpha);
                mShown += ">";
                mShown += fade.text;
                mShown += kClose;
            }
            if (keepFullDimensions && mCurrentOffset < length) {
                mShown += kHidden;
                mShown.append(mFullText, static_cast<size_t>(mCurrentOffset), std::string::npos);
                mShown += kClose;
            }
            mLabel->SetText(mShown);
        }
    }

    if (mCurrentOffset >= length) {
        if (mLabel != nullptr) mLabel->SetText(mFullText);
        Finish();
    }
}

void TypewriterEffect::StopSound() {
    if (mAudioSource != nullptr) mAudioSource->Stop();
}

void TypewriterEffect::Finish() {
    if (!mActive) return;
    mActive = false;
    if (!mReset) {
        mCurrentOffset = static_cast<int>(mFullText.size());
        mFade.clear();
        if (mLabel != nullptr) mLabel->SetText(mFullText);
    }
    StopSound();
    current = this;
    onFinished.Invoke();
    current = nullptr;
}
