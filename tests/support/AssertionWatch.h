#pragma once

#include <iostream>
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
