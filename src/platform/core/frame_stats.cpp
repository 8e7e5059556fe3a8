/*
 * Gathers the cost of the frame in progress and, while a recording runs, writes each finished
 * frame to a CSV file. Counters, phase scopes and the recording share one static state. A phase
 * switch charges the time since the last mark to the phase being left, which is how nested scopes
 * divide time without counting it twice. EndFrame hands the figures to the recording, makes them
 * the last frame's and starts a new set.
 */
#include "platform/core/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/base/log.h"
#include "platform/core/system_clock.h"

namespace Platform::FrameStats {

namespace {

struct State {
    Frame current;
    Frame last;
    Phase phase = Phase::None;
    double mark = 0;  // processor seconds when the current phase was last charged
    // Not owned: a Recording enters itself here once its file is open and takes itself out in its
    // destructor.
    Recording* recording = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

// Charges the processor time since the last mark to the phase running until now.
void ChargeRunningPhase(State& state) {
    const double now = SystemClock::ThreadCpuSeconds();
    const double ms = (now - state.mark) * 1000;
    // The mark moves even when no phase runs, so time outside the phases is dropped rather than
    // charged to the next one.
    state.mark = now;
    switch (state.phase) {
        case Phase::Update: state.current.updateMs += ms; break;
        case Phase::Layout: state.current.layoutMs += ms; break;
        case Phase::Draw: state.current.drawMs += ms; break;
        case Phase::None: break;
    }
}

// If Update starts at 10.000 s, Layout interrupts it at 10.004 and ends at 10.006, Update gets 4
// ms, Layout 2 ms, and Update goes on from there. The phase is tracked without a recording too, so
// one that starts in mid-phase charges the rest correctly.
void SwitchPhase(Phase to) {
    State& state = TheState();
    if (state.recording != nullptr) ChargeRunningPhase(state);
    state.phase = to;
}

constexpr const char* Header = "frame,update_ms,layout_ms,draw_ms,draw_calls,textures_uploaded,text_runs_shaped\n";

std::string Line(const std::string& label, double update, double layout, double draw, double calls, double uploads,
                 double shaped) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s,%.3f,%.3f,%.3f,%g,%g,%g\n", label.c_str(), update, layout, draw, calls,
                  uploads, shaped);
    return buffer;
}

// The value below which `share` of the sorted values lie (nearest rank).
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

}  // namespace

void Count(Counter counter, std::int64_t amount) {
    Frame& frame = TheState().current;
    switch (counter) {
        case Counter::DrawCalls: frame.drawCalls += amount; break;
        case Counter::TexturesUploaded: frame.texturesUploaded += amount; break;
        case Counter::TextRunsShaped: frame.textRunsShaped += amount; break;
    }
}

// Remembers the phase it interrupts before switching, so scopes must end in the reverse order of
// their start.
PhaseScope::PhaseScope(Phase phase) : outer_(TheState().phase) { SwitchPhase(phase); }
PhaseScope::~PhaseScope() { SwitchPhase(outer_); }

const Frame& Current() { return TheState().current; }
const Frame& Last() { return TheState().last; }

void EndFrame() {
    State& state = TheState();
    if (state.recording != nullptr) {
        // A phase still open is charged up to this moment; what follows belongs to the next frame.
        ChargeRunningPhase(state);
        state.recording->Take(state.current);
    }
    state.last = state.current;
    // Sets only the number; the other figures fall back to 0.
    state.current = Frame{state.last.number + 1};
}

Recording::Recording(const std::filesystem::path& file) {
    State& state = TheState();
    if (state.recording != nullptr) {
        Log::Error("Frame statistics are recorded already; not also into " + file.string());
        return;
    }
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::Error("Frame statistics not recorded, the file cannot be written: " + file.string());
        return;
    }
    out_ << Header;
    state.recording = this;
    // Leaves out the time before the recording. Counts already made in the current frame do show
    // up in its first line, as counting does not depend on a recording.
    state.mark = SystemClock::ThreadCpuSeconds();
}

Recording::~Recording() {
    State& state = TheState();
    // A recording that was refused or could not open its file never entered itself, so it writes
    // no summary.
    if (state.recording != this) return;
    state.recording = nullptr;
    WriteSummary();
}

void Recording::Take(const Frame& frame) {
    frames_.push_back(frame);
    out_ << Line(std::to_string(frame.number), frame.updateMs, frame.layoutMs, frame.drawMs,
                 static_cast<double>(frame.drawCalls), static_cast<double>(frame.texturesUploaded),
                 static_cast<double>(frame.textRunsShaped));
}

void Recording::WriteSummary() {
    auto column = [this](const std::function<double(const Frame&)>& of) {
        std::vector<double> values;
        values.reserve(frames_.size());
        for (const Frame& frame : frames_) values.push_back(of(frame));
        return values;
    };
    // The order must match Header and the arguments of Line, which take the columns by position.
    const std::vector<std::vector<double>> columns{
        column([](const Frame& f) { return f.updateMs; }),
        column([](const Frame& f) { return f.layoutMs; }),
        column([](const Frame& f) { return f.drawMs; }),
        column([](const Frame& f) { return static_cast<double>(f.drawCalls); }),
        column([](const Frame& f) { return static_cast<double>(f.texturesUploaded); }),
        column([](const Frame& f) { return static_cast<double>(f.textRunsShaped); })};
    std::string summary;
    for (const auto& [label, share] : {std::pair{"median", 0.5}, std::pair{"p99", 0.99}, std::pair{"max", 1.0}}) {
        std::vector<double> row;
        // Each column is ranked on its own, so a summary line need not describe any single frame.
        for (const auto& values : columns) row.push_back(Quantile(values, share));
        summary += Line(label, row[0], row[1], row[2], row[3], row[4], row[5]);
    }
    out_ << summary;
    out_.close();
    Log::Info("Frame statistics of " + std::to_string(frames_.size()) + " frames:\n" + Header + summary);
}

}  // namespace Platform::FrameStats
