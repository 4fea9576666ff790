/*
 * Records the latest stop signal in a flag that ordinary code polls, keeping the handler down to
 * one async-signal-safe assignment.
 */
#include "engine/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action after one delivery; SA_RESTART resumes interrupted
    // system calls where possible.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int StopSignals::Received() { return received; }

const char* StopSignals::Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace engine
