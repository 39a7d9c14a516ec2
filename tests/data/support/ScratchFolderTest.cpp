#include "LibraryTestSupport.h"

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <set>
#include <thread>
#include <vector>

// Scratch folders claimed at the same moment, as by test processes running
// side by side: each must get a folder no other claimant has, and removing one
// must leave the others alone.
TEST (ScratchFolder, FoldersClaimedAtOnceAreAllDifferentAndGoOnlyWithTheirOwner)
{
    constexpr int claimants = 8;
    constexpr int foldersEach = 40;
    std::vector<std::vector<std::unique_ptr<LibraryTestSupport::ScratchFolder>>> claimed (claimants);
    {
        std::latch start (claimants);
        std::vector<std::jthread> threads;
        for (auto& mine : claimed)
            threads.emplace_back (
                [&start, &mine]
                {
                    start.arrive_and_wait();
                    for (int i = 0; i < foldersEach; ++i)
                        mine.push_back (std::make_unique<LibraryTestSupport::ScratchFolder>());
                });
    }

    std::set<juce::String> paths;
    for (const auto& mine : claimed)
        for (const auto& folder : mine)
        {
            EXPECT_TRUE (folder->root.isDirectory()) << folder->root.getFullPathName();
            EXPECT_TRUE (paths.insert (folder->root.getFullPathName()).second)
                << "claimed twice: " << folder->root.getFullPathName();
            ASSERT_TRUE (folder->root.getChildFile ("mine.txt").replaceWithText (folder->root.getFullPathName()));
        }

    // Half of them go; the other half keep their folders and files.
    for (auto& mine : claimed)
        mine.resize (foldersEach / 2);
    for (const auto& mine : claimed)
        for (const auto& folder : mine)
            EXPECT_EQ (folder->root.getChildFile ("mine.txt").loadFileAsString(), folder->root.getFullPathName());

    const auto kept = claimed[0][0]->root;
    claimed.clear();
    EXPECT_FALSE (kept.exists());
}
