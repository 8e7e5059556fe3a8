// A component that records each lifecycle hook it receives, for tests that compare whole orders.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace CoreTest {

using Journal = std::vector<std::string>;

// An entry is the label, a colon and the hook: a probe labelled "a" writes "a:Awake". Probes that
// share a journal also show the order between them.
class Probe : public Platform::Component {
public:
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Optional actions for a test, run after their hook is noted, so what they cause comes later
    // in the journal than the hook itself.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

private:
    void Note(const char* hook) { journal_.push_back(label_ + ":" + hook); }

    // Held by reference: the journal must outlive the probe, since OnDestroy still writes to it.
    Journal& journal_;
    std::string label_;
};

}  // namespace CoreTest
