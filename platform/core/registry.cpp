#include "platform/core/registry.h"

#include "platform/core/ascii_case.h"
#include "platform/core/default_application.h"
#include "platform/core/program_path.h"

#include <algorithm>
#include <map>

namespace fenra {

namespace {

constexpr std::string_view OpenCommandSuffix = "\\shell\\open\\command";

std::map<std::string, std::optional<std::string>>& testValues() {
    static std::map<std::string, std::optional<std::string>> values;
    return values;
}

std::string normalisedKey(std::string_view key) {
    if (!key.empty() && key.front() == '\\') {
        key.remove_prefix(1);
    }
    return AsciiLowerCase(key);
}

// The key is lower case here: a letter, then letters, digits, "+", "-" or ".".
bool isUrlScheme(std::string_view scheme) {
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto schemeCharacter = [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    return !scheme.empty() && letter(scheme.front()) &&
           std::all_of(scheme.begin(), scheme.end(), schemeCharacter);
}

bool isAddressCode(const std::string& argument) {
    return argument == "%u" || argument == "%U" || argument == "%f" || argument == "%F";
}

// A path that survives being cut at its first "." and losing its quotes.
bool plainPath(const std::string& path) {
    return path.find_first_of(". \t\"") == std::string::npos;
}

// The program to register: the handler's name as written when its program is missing, so that
// starting it fails as the registered browser; the handler itself when it takes nothing but the
// address and its path is plain; else xdg-open, which starts any handler with its own arguments.
std::string handlerProgram(const DesktopEntry& entry) {
    const bool addressOnly =
        entry.exec.size() == 1 || (entry.exec.size() == 2 && isAddressCode(entry.exec[1]));
    const auto program = FindProgram(entry.exec.front());
    if (!program) {
        return entry.exec.front();
    }
    if (addressOnly && plainPath(*program)) {
        return *program;
    }
    if (auto opener = FindProgram("xdg-open"); opener && plainPath(*opener)) {
        return *opener;
    }
    return *program;
}

std::optional<std::string> openCommand(std::string_view scheme) {
    const auto entry = DefaultApplication("x-scheme-handler/" + std::string(scheme));
    if (!entry) {
        return std::nullopt;
    }
    return "\"" + handlerProgram(*entry) + ".exe\" \"%1\"";
}

std::optional<std::string> lookUp(const std::string& key) {
    if (const auto test = testValues().find(key); test != testValues().end()) {
        return test->second;
    }
    if (!key.ends_with(OpenCommandSuffix)) {
        return std::nullopt;
    }
    const std::string_view scheme =
        std::string_view(key).substr(0, key.size() - OpenCommandSuffix.size());
    return isUrlScheme(scheme) ? openCommand(scheme) : std::nullopt;
}

} // namespace

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
    defaultValue_ = lookUp(normalisedKey(key));
    return defaultValue_.has_value();
}

std::string TRegistry::ReadString(std::string_view name) const {
    return name.empty() && defaultValue_ ? *defaultValue_ : std::string();
}

void TRegistry::CloseKey() {
    defaultValue_.reset();
}

RegistryValueForTests::RegistryValueForTests(std::string key, std::optional<std::string> value)
    : key_(normalisedKey(key)) {
    testValues()[key_] = std::move(value);
}

RegistryValueForTests::~RegistryValueForTests() {
    testValues().erase(key_);
}

} // namespace fenra
