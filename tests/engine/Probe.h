#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// A behaviour that writes down every life-cycle call it receives, for tests of the engine's order.
class Probe : public engine::Behaviour {
public:
    explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    int updates = 0;
    int state = 0;

private:
    void Note(const std::string& what) {
        if (log_) log_->push_back(gameObject().name + ":" + what);
    }
    std::vector<std::string>* log_;
};
