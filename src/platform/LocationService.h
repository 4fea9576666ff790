#pragma once

namespace huefall {

// The device's location service, as the start-up asks it: started, then initialising until it
// runs or fails, then stopped. This stand-in has no position to give; it runs as soon as it is
// started unless a test makes it fail or hang.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };
    enum class Behaviour { Ready, Fails, NeverReady };

    static void Start();
    static void Stop();
    static Status status();
    static void SetBehaviour(Behaviour behaviour);  // tests; Ready by default
};

}  // namespace huefall
