// Sets the device locale for one test, the way a desktop session does (LC_ALL, LC_MESSAGES,
// LANG), and puts the process's own settings back afterwards.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace LocalisationTests {

class DeviceLocale {
public:
    struct Settings {
        const char* lcAll = nullptr;
        const char* lcMessages = nullptr;
        const char* lang = nullptr;
    };

    explicit DeviceLocale(const char* lcAll) : DeviceLocale(Settings{lcAll, nullptr, nullptr}) {}
    explicit DeviceLocale(Settings settings) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (const char* value = std::getenv(Names[i])) saved_[i] = value;
        }
        Apply({settings.lcAll, settings.lcMessages, settings.lang});
    }
    ~DeviceLocale() {
        for (std::size_t i = 0; i < Names.size(); ++i) Set(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

    // Changes the device locale while the test runs (the player changed the system language).
    void Change(const char* lcAll) { Apply({lcAll, nullptr, nullptr}); }

private:
    static constexpr std::array<const char*, 3> Names{"LC_ALL", "LC_MESSAGES", "LANG"};

    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    static void Apply(const std::array<const char*, 3>& values) {
        for (std::size_t i = 0; i < Names.size(); ++i) Set(Names[i], values[i]);
    }

    std::array<std::optional<std::string>, 3> saved_;
};

}  // namespace LocalisationTests
