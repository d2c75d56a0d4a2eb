#include "exchange/birthday_identity.h"

#include <string>

namespace fenra {

namespace {

// FNV-1a: the same on every machine and in every version.
std::uint64_t hashOf(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

} // namespace

BirthdayIdentity BirthdayIdentities::next(const StoredBirthday& birthday) {
    if (birthday.month != m_month || birthday.day != m_day) {
        m_month = birthday.month;
        m_day = birthday.day;
        ++m_runs[static_cast<std::size_t>(m_month)][static_cast<std::size_t>(m_day)];
        m_seenInRun.clear();
    }
    std::string key =
        birthday.name + '\n' + std::to_string(birthday.month) + '-' + std::to_string(birthday.day);
    const int run = m_runs[static_cast<std::size_t>(m_month)][static_cast<std::size_t>(m_day)];
    if (run > 1) {
        key += '\n' + std::to_string(run);
    }
    const std::uint64_t hash = hashOf(key);
    // Counted by the hash itself, so that two names with one hash differ by their count.
    return {hash, ++m_seenInRun[hash]};
}

} // namespace fenra
