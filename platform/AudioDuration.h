// The playing time of a sound file, read from its headers (WAV), its last page (Ogg Vorbis, Ogg Opus) or its
// frames (MP3), without decoding or any audio device. The silent sound backend times its passes with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

std::optional<double> audioDurationMs(const std::filesystem::path& file);
std::optional<double> audioDurationMs(std::string_view bytes);

}  // namespace platform
