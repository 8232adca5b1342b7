#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace pq {

// "brackenholme_" + the local time as "%Y%m%d_%H%M%S" + suffix + ".png".
std::string screenshot_file_name(const std::tm& local_time, int suffix = 0);

// The folder of the ScreenshotFolder setting: the text as UTF-8, or
// "screenshots" when it is empty.
std::filesystem::path screenshot_folder(const std::string& setting);

// A file name in the folder that no file has yet: the plain name, else the
// same name with "_1", "_2"... before ".png", so two screenshots taken within
// one second both survive.
std::filesystem::path screenshot_path(const std::filesystem::path& folder, const std::tm& local_time);

// Writes a framebuffer read back from OpenGL (RGBA rows, bottom row first)
// as a PNG named after the given time into the folder, creating missing
// folders. The picture is opaque, as the window shows it. Returns the file
// written, or an empty path when anything failed.
std::filesystem::path write_screenshot(const std::string& folder_setting, int32_t width, int32_t height,
                                       const uint8_t* rgba_bottom_up, std::time_t now);

}  // namespace pq
