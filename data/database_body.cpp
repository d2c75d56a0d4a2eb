/*
 * Reads the lines after the header in two steps: nextHead gives a line's start, and readRest
 * completes it when the caller wants the entries. Two flags carry the state between calls, one for
 * a line the constructor has read ahead, the other for a line whose rest is still in the reader.
 */
#include "data/database_body.h"

#include "data/database.h"

#include <algorithm>

namespace fenra {

namespace {

bool isDayLine(std::string_view line) {
    return !line.empty() && line.front() != '!' && line.front() != FormFeed &&
           line.find(',') != std::string_view::npos && line.find(':') != std::string_view::npos;
}

} // namespace

DatabaseBody::DatabaseBody(const std::string& path) : m_reader(path) {
    while (!m_reader.eof()) {
        m_reader.readLine(m_pending);
        if (!m_pending.empty() && m_pending.front() == FormFeed) {
            return;
        }
        if (isDayLine(m_pending)) {
            // This line has already left the reader, so it is kept for the first nextHead call.
            m_hasPending = true;
            return;
        }
    }
}

bool DatabaseBody::nextHead(std::string& line) {
    if (m_restToCome) {
        m_reader.skipRestOfLine();
        m_restToCome = false;
    }
    if (m_hasPending) {
        m_hasPending = false;
        // The line read ahead is complete, so m_restToCome stays false and readRest leaves it
        // alone.
        line.swap(m_pending);
        return true;
    }
    if (m_reader.eof()) {
        return false;
    }
    m_restToCome = m_reader.readLineUpTo(line, ':');
    return true;
}

void DatabaseBody::readRest(std::string& line) {
    if (m_restToCome) {
        m_reader.readRestOfLine(line);
        m_restToCome = false;
    }
}

bool dayFieldInHead(std::string_view head) {
    const std::size_t comma = head.find(',');
    return comma != std::string_view::npos && comma + 2 < head.size();
}

std::optional<std::string_view> dayFieldOf(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || line.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    // In a line such as "a:b," the comma comes last and comma + 2 lies past the end, where substr
    // would throw; the limit gives an empty field instead.
    std::string_view day = line.substr(std::min(line.size(), comma + 2));
    day = day.substr(0, day.find(':'));
    if (!day.empty() && day.front() == ' ') {
        day.remove_prefix(1);
    }
    return day;
}

} // namespace fenra
