#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"

namespace ovandrel {

/// A running engine for one test. An error in the log fails the test, unless the test says it expects errors.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        logs::setObserver([this](logs::Level level, std::string_view line) {
            if (level != logs::Level::error) return;
            errors.emplace_back(line);
            if (!errorsExpected) ADD_FAILURE() << "error logged: " << line;
        });
    }
    ~EngineFixture() override { logs::setObserver({}); }

    // The objects go before the test's own members, which their components may use.
    void TearDown() override { engine.scenes().closeAll(); }

    /// Runs frames of a sixtieth of a second for `seconds`.
    void play(double seconds) { engine.advance(seconds); }
    void frame(float seconds = 1.0f / 60) { engine.runFrame(seconds); }

    bool errorsExpected = false;
    std::vector<std::string> errors;
    Engine engine;
};

}  // namespace ovandrel
