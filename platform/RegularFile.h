#pragma once
// Reading outside files safely: only regular files, never more than a limit, and never
// waiting on a pipe or a device that a path may name instead.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::Files {

// The whole content of a regular file of at most `limit` bytes; otherwise nothing, with
// the reason in `error`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit,
                                           std::string* error = nullptr);

}  // namespace platform::Files
