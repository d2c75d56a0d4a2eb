// A fresh working folder for each test: the program's files are bare names.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fenra::test {

/// Makes a new temporary folder current for the test and removes it afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string folder;

private:
    std::string m_previous;
};

/// The whole file as bytes.
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
/// The lines of a CR LF file (the last CR LF ends the last line).
std::vector<std::string> readCrLfLines(const std::string& path);
/// A file of tests/fixtures.
std::string fixturePath(const std::string& name);
/// The entries of the current folder named `stem` or as scratch files of `stem` are named.
std::vector<std::string> scratchFilesOf(const std::string& stem);

} // namespace fenra::test
