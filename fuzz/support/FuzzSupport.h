#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every harness shares: a temporary data folder of its own, a quiet log, and a way to fail a
/// property loudly (libFuzzer and the replay driver both stop at an abort and keep the input).
namespace fuzzsupport {

/// The harness's temporary folder (made on first use, removed at exit); the persistent data folder
/// points at it.
const std::string& Folder();
/// Empties the folder, so that what one input left (copies kept aside, temporaries) does not change
/// what the next one reads.
void ClearFolder();
/// Writes `size` bytes to `path`, replacing the file.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
/// The whole file at `path` (empty when it is not there).
std::string ReadFile(const std::string& path);
/// Stops with `what` on the error stream when `holds` is false.
void Require(bool holds, std::string_view what);

}  // namespace fuzzsupport
