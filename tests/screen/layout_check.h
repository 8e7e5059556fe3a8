// What a laid-out screen must hold in any language: the text of every visible label stays in its
// rectangle and clear of the text of the other visible labels and of the buttons beside it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace LayoutTests {

struct LayoutReport {
    // The visible texts looked at.
    std::size_t texts = 0;
    // One line each, naming the label by its path from the root, its text and by how much it
    // runs over or what it covers; empty when the layout holds.
    std::vector<std::string> faults;
};

LayoutReport CheckLayout(Platform::GameObject& root);

}  // namespace LayoutTests
