// The few file-system operations the program needs, on bare names relative to the working folder.
#pragma once

#include <string>

namespace fenra {

bool fileExists(const std::string& path);
/// True for an existing file of no bytes at all.
bool fileIsEmpty(const std::string& path);
/// Opens a regular file for reading without waiting, whatever stands at the name: a FIFO,
/// device or folder is refused as a file that cannot be read ("Access denied"). Throws IoError.
int openRegularFile(const std::string& path);
/// Throws IoError when the file cannot be deleted.
void deleteFile(const std::string& path);
/// Throws IoError when the folder cannot be read.
std::string currentDirectory();
/// False when the folder cannot be made current.
bool setCurrentDirectory(const std::string& path);

} // namespace fenra
