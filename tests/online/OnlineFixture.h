#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/Application.h"
#include "engine/net/WebRequest.h"
#include "meta/RewardsData.h"
#include "online/NetworkConnect.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "online/ServerData.h"
#include "online/ServerManager.h"
#include "run/GlobalInit.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"
#include "support/PumpFrames.h"
#include "track/Upgrades.h"

namespace onlinetest {

/// Wednesday 2026-03-11 12:00:00 UTC, in week "202611".
constexpr int64_t kWednesday = 1773230400;
constexpr const char* kWeek = "202611";

/// The game's start-up on a device (an id, a data folder) against the test game server, both clocks
/// at the same moment.
struct OnlineFixture : testsupport::EngineTest {
    std::unique_ptr<testsupport::GameServer> server;
    std::string device = "Device-A";

    void SetUp() override {
        EngineTest::SetUp();
        server = std::make_unique<testsupport::GameServer>(Network::NetworkConnect::Setting("tokenSalt"));
        ASSERT_TRUE(server->ok());
        server->SetTime(kWednesday);
        Prepare();
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.reset();
    }
    // What a process on this device starts with (an engine reset forgets all of it).
    void Prepare() {
        engine::Clock::SetFixedUtc(engine::DateTime::FromUnixSeconds(kWednesday));
        Network::NetworkConnect::UseServer(server->Url());
        engine::SystemInfo::SetDeviceUniqueIdentifier(device);
    }
    /// Starts the game as its first scene does.
    void Boot() {
        engine::GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
        Frames(1);
    }
    /// Another process on another device against the same server.
    void NewDevice(const std::string& id, const std::string& folder) {
        engine::Engine::Reset();
        // The catalogues a process has read; a new process starts without them.
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        CharacterThemes::characterCustomThemes.clear();
        Helmets::helmData.clear();
        Helmets::helmOrder.clear();
        Upgrades::upgrades.clear();
        RewardsData::dailyLandingAwards.reset();
        engine::Application::SetPersistentDataPath(folder);
        device = id;
        Prepare();
    }
    /// Runs frames (waiting for the network between them) until `done`; whether it held.
    template <class F>
    bool Until(F done, int maxFrames = 2000) {
        return testsupport::PumpUntil(done, maxFrames) >= 0;
    }
    /// Runs frames until nothing is in flight.
    void Settle(int maxFrames = 600) {
        Until([] { return engine::WebRequest::InFlightCount() == 0; }, maxFrames);
    }
    /// Boots and runs until the login and the clock are in and the values have been asked.
    void LogIn() {
        Boot();
        ASSERT_TRUE(Until([] { return Network::ServerManager::Instance().currentServerData != nullptr; }));
        Frames(8);
        Settle();
    }
    static Network::SecondManager* Login() { return Network::SecondManager::Instance(); }
    static Network::ServeTimeUpdate* Clock() { return Network::ServeTimeUpdate::Instance(); }
    static Network::ServerManager& Values() { return Network::ServerManager::Instance(); }
    static Network::ServerData* Data() { return Values().currentServerData; }
};

}  // namespace onlinetest
