// A reading on the hosted PC: keys in, screens out.
#pragma once

#include "platform/hosted/pc.h"
#include "tests/support/screen.h"
#include "tests/support/script.h"
#include "viewer/document.h"

#include <gmock/gmock.h>

namespace tests {

using namespace std::string_literals;

// Each line is its own number, and then whatever `additions` has for it.
std::string numberedLines(int count, const std::map<int, std::string>& additions = {});

struct Faults {
    size_t room = SIZE_MAX; // in bytes, on the disk and in the printer
    bool createFails = false;
    bool closeFails = false;
};

struct Reading {
    std::string text;
    viewer::DocumentHeader header{.sourceFileName{"DAY.TXT"}};
    std::string tail{};
    hosted::Display display{};
    bool hasMouse = true;
    bool isRedirected = false;
    Faults faults{};

    Reading with(const std::string& commandTail) const;
    Reading on(const hosted::Display& other) const;
    Reading withoutMouse() const;
    Reading redirected() const;
    Reading failing(Faults these) const;

    // Afterwards hosted::pc is as the reader left it.
    Outcome press(const Script& script) const;
};

inline Reading read(const std::string& text) {
    return {.text = text};
}

// Says which row of a table failed.
#define TRACE_ROW(row, table) SCOPED_TRACE("row " + std::to_string(&(row)-std::data(table)))

} // namespace tests
