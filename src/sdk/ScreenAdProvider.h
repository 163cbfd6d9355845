/*
 * Defines the interface of an interstitial provider and the events that report what happens to its
 * ads. An implementation supplies the pure virtual methods and calls the protected OnDid methods,
 * which raise the matching public events.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

/// An interstitial provider of its own, apart from the SDK. No provider derives from it.
class ScreenAdProvider {
public:
    virtual ~ScreenAdProvider() = default;

    // Listeners receive the provider itself, so one handler can serve several providers and tell
    // them apart.
    engine::Event<ScreenAdProvider*> onDidCacheInterstitial;
    engine::Event<ScreenAdProvider*> onDidClickInterstitial;
    engine::Event<ScreenAdProvider*> onDidDismissInterstitial;
    engine::Event<ScreenAdProvider*> onDidFailToLoadInterstitial;
    engine::Event<ScreenAdProvider*> onDidFailToShowInterstitial;
    engine::Event<ScreenAdProvider*> onDidShowInterstitial;

    virtual void CacheNowInterstitials() = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool HasCachedInterstials() = 0;
    virtual std::string id() = 0;
    virtual bool isInitialized() = 0;
    virtual bool isScreenAdProviderSupported() = 0;

protected:
    // Protected, so that a derived provider can report through these without touching the events;
    // each passes this as the sender.
    void OnDidCacheInterstitial() { onDidCacheInterstitial.Invoke(this); }
    void OnDidClickInterstitial() { onDidClickInterstitial.Invoke(this); }
    void OnDidDismissInterstitial() { onDidDismissInterstitial.Invoke(this); }
    void OnDidFailToLoadInterstitial() { onDidFailToLoadInterstitial.Invoke(this); }
    void OnDidFailToShowInterstitial() { onDidFailToShowInterstitial.Invoke(this); }
    void OnDidShowInterstitial() { onDidShowInterstitial.Invoke(this); }
};
