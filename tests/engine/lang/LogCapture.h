#pragma once

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

/// Keeps the language tests' expected warnings off the console and lets them check what was logged.
class LogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetQuiet(true);
        engine::Debug::SetCapture(true);
        engine::Debug::ClearCaptured();
    }
    void TearDown() override {
        engine::Debug::SetCapture(false);
        engine::Debug::ClearCaptured();
        engine::Debug::SetQuiet(false);
    }
    /// Whether anything at warning level or above was logged, then forgets it.
    bool Warned() {
        bool any = false;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            any = any || e.type != engine::LogType::Log;
        engine::Debug::ClearCaptured();
        return any;
    }
};
