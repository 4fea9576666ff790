// Where the data dir is when nothing names it: XDG_DATA_HOME, else the home's .local/share,
// the home being HOME or the password database's; never the current folder.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/DataDir.h"

namespace engine {
namespace {

// Sets (or unsets, with nothing) a variable for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> was_;
};

TEST(DataDirTest, TheDefaultFollowsXdgThenHomeThenThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir);
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    } cases[] = {
        {"/srv/data", "/home/asha", "/srv/data/huefall"},
        {"relative/data", "/home/asha", "/home/asha/.local/share/huefall"},  // a relative XDG path is ignored
        {std::nullopt, "/home/asha", "/home/asha/.local/share/huefall"},
        {std::nullopt, "", std::string(user->pw_dir) + "/.local/share/huefall"},
        {std::nullopt, std::nullopt, std::string(user->pw_dir) + "/.local/share/huefall"},
    };
    for (const Case& c : cases) {
        const EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(DataDir::Default(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine
