// The registry reader: the few keys the program reads, answered from the desktop's settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fenra {

/// Read-only access to one key at a time of the classes root (HKEY_CLASSES_ROOT). The key
/// "\<SCHEME>\shell\open\command" holds in its default value the command of the desktop's
/// default handler of that kind of address, as Windows keeps it: the quoted program path
/// ending in ".exe", then "%1" for the address. Other keys do not exist.
class TRegistry final {
public:
    /// Opens the key (any case, with or without the leading "\") without creating it;
    /// false when it does not exist.
    bool OpenKeyReadOnly(std::string_view key);
    /// A value of the open key ("" is the default value); empty when there is none.
    std::string ReadString(std::string_view name) const;
    void CloseKey();

private:
    std::optional<std::string> defaultValue_;
};

/// While alive, the key (any case, with or without the leading "\") holds this default value
/// under the classes root, or does not exist when `value` is empty.
class RegistryValueForTests final {
public:
    RegistryValueForTests(std::string key, std::optional<std::string> value);
    ~RegistryValueForTests();
    RegistryValueForTests(const RegistryValueForTests&) = delete;
    RegistryValueForTests& operator=(const RegistryValueForTests&) = delete;

private:
    std::string key_;
};

} // namespace fenra
