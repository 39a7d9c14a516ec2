#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

// Catches what goes to standard error while it lives: JUCE's debug assertions
// print "JUCE Assertion failure" there in the Debug test build, and the
// window's start-up lines go there too.
struct AssertionWatch
{
    std::ostringstream captured;
    std::streambuf* previous = std::cerr.rdbuf (captured.rdbuf());

    ~AssertionWatch() { std::cerr.rdbuf (previous); }
    bool fired() const { return captured.str().find ("JUCE Assertion failure") != std::string::npos; }
    std::string text() const { return captured.str(); }
};

// Fails every test in which a JUCE assertion fires and nothing of the test's
// own caught it (a test that provokes one on purpose watches for it with an
// AssertionWatch of its own). What the test wrote to standard error still
// reaches it, after the test.
class AssertionWatchListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart (const ::testing::TestInfo&) override { watch = std::make_unique<AssertionWatch>(); }

    void OnTestEnd (const ::testing::TestInfo&) override
    {
        if (watch == nullptr)
            return;
        const auto fired = watch->fired();
        const auto text = watch->text();
        watch.reset();
        std::cerr << text;
        if (fired)
            ADD_FAILURE() << "A JUCE assertion fired during this test:\n" << text;
    }

private:
    std::unique_ptr<AssertionWatch> watch;
};
