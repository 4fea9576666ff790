#pragma once
#include <cstdlib>

namespace huefall::test {

// Called in a child before it runs a program: the machine's own /etc/huefall and
// ~/.config/huefall settings stay out of a test unless the test names the folders itself
// (it sets HUEFALL_SYSTEM_CONFIG_DIR, and XDG_CONFIG_HOME with it).
inline void KeepMachineConfigOut() {
    if (std::getenv("HUEFALL_SYSTEM_CONFIG_DIR")) return;
    setenv("HUEFALL_SYSTEM_CONFIG_DIR", "/nonexistent/huefall-test/system", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent/huefall-test/user", 1);
}

}  // namespace huefall::test
