#pragma once

#include <juce_core/juce_core.h>

#include <span>

// What the sync progress overlay shows for a running sync, and the stage
// time-outs it detects: the pure half of the pump's overlay step. Progress
// waits on time up to 0.94 and counts programs up to 0.99; only a complete
// sync shows 1.
namespace A6SyncProgress
{
inline constexpr double stageTimeoutMs = 12000.0;
inline constexpr double timeCap = 0.94;
inline constexpr double countCap = 0.99;

struct Input
{
    int stage = 0;          // 1 Global state, 2 edit buffer, 4 receiving a bank, 5 complete
    double elapsedMs = 0.0; // since the pump first saw this stage
    bool awaitingGlobal = false;
    bool awaitingEditBuffer = false;
    int receivedCount = 0; // slots of the running bank read
    int bankReadMode = 0;  // 1 Bank Sync, 2 System Sync, 3 tag-hash export
    int systemSyncStep = 0;
    int tagHashBankCount = 0;
    int tagHashBankIndex = 0;
    std::span<const char* const> bankLabels;
};

enum class Action
{
    show,                  // show progress and status
    globalTimedOut,        // abandon the initial sync
    editBufferTimedOut,    // go on without the edit buffer
    complete,              // show 1 and end the overlay's sync
};

struct Result
{
    Action action = Action::show;
    double progress = 0.0;
    juce::String status;
};

Result evaluate (const Input& input);

// The log line of the overlay's CANCEL: the transfer's name and, for the
// bank reads, how far it came.
juce::String cancelledByUserLine (int bankReadMode, int receivedCount);

inline constexpr const char* globalTimeoutLine =
    "SYNC: timed out waiting for A6 Global state. Sync cancelled before requesting Program-bank comparison.\n\n";
inline constexpr const char* editBufferTimeoutLine =
    "SYNC: timed out waiting for A6 Program edit buffer. Continuing without edit-buffer refresh.\n\n";
} // namespace A6SyncProgress
