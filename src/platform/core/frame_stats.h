// What frames cost, to find where they go: per frame the processor time spent in update (the
// engine's frame up to drawing), layout and drawing, and the draw calls, textures uploaded and
// text runs shaped. Counting is always on and costs next to nothing; processor time is read only
// while a recording runs, so frames that nobody looks at pay no system calls for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Platform::FrameStats {

enum class Phase { None, Update, Layout, Draw };
enum class Counter { DrawCalls, TexturesUploaded, TextRunsShaped };

struct Frame {
    std::int64_t number = 0;
    double updateMs = 0;
    double layoutMs = 0;
    double drawMs = 0;
    std::int64_t drawCalls = 0;
    std::int64_t texturesUploaded = 0;
    std::int64_t textRunsShaped = 0;
};

void Count(Counter counter, std::int64_t amount = 1);

// Charges the thread's processor time to `phase` from construction to destruction. Phases nest:
// an inner phase's time is its own, not also the outer one's.
class PhaseScope {
public:
    explicit PhaseScope(Phase phase);
    ~PhaseScope();
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    Phase outer_;
};

// The figures of the frame in progress.
const Frame& Current();
// The figures of the last frame that ended.
const Frame& Last();
// Ends the frame in progress (the engine calls it after drawing): a recording takes it down.
void EndFrame();

// Writes every frame that ends while it lives to `file` as one line of a CSV table, and at its
// end the median, 99th percentile and maximum of each column, as the table's last three lines
// and in the log. Only one recording runs at a time; a file that cannot be written is logged and
// nothing is recorded.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    bool IsOpen() const { return out_.is_open(); }
    void Take(const Frame& frame);

private:
    void WriteSummary();

    std::ofstream out_;
    std::vector<Frame> frames_;
};

}  // namespace Platform::FrameStats
