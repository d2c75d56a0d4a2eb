// The program's exception types: every failure the user is told about is one of these.
#pragma once

#include <stdexcept>
#include <string>

namespace fenra {

/// Base of the errors that end an event handler and reach the error box.
class FenraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failing file operation; the text is the platform's ("File not found", "Disk full", ...).
class IoError final : public FenraError {
public:
    using FenraError::FenraError;
};

/// A failing number conversion ("'x' is not a valid integer value").
class NumberFormatError final : public FenraError {
public:
    using FenraError::FenraError;
};

/// The media player could not open or play its file; the text is the sound library's.
class SoundError final : public FenraError {
public:
    using FenraError::FenraError;
};

/// The I/O error text for a failed system call's errno.
std::string ioErrorText(int errorNumber);

} // namespace fenra
