#pragma once

// A lobby window built as the program builds it, with the program's end and the
// sound output replaced by recorders.

#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/program_end.h"
#include "support/recording_player.h"
#include "support/spin_until.h"
#include "tables/table_state.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::state() = Module1::ConnectionState{};
        Module1::tableState() = Module1::TableState{};
        previousEnd = Module1::setProgramEnd([this] { ++ends; });
        lobby = std::make_unique<Form1>();
        player = RecordingPlayer::install(*lobby);
    }
    void TearDown() override
    {
        lobby.reset();
        Module1::setProgramEnd(previousEnd);
    }

    std::unique_ptr<Form1> lobby;
    RecordingPlayer* player = nullptr;
    int ends = 0;
    std::function<void()> previousEnd;
};
