#include "app/screenshot.h"

#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace pq {

namespace {

void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::string screenshot_file_name(const std::tm& local_time, int suffix) {
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local_time);
    char name[96] = {};
    if (suffix > 0) {
        std::snprintf(name, sizeof name, "brackenholme_%s_%d.png", stamp, suffix);
    } else {
        std::snprintf(name, sizeof name, "brackenholme_%s.png", stamp);
    }
    return name;
}

std::filesystem::path screenshot_folder(const std::string& setting) {
    const std::string text = setting.empty() ? std::string("screenshots") : setting;
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::filesystem::path screenshot_path(const std::filesystem::path& folder, const std::tm& local_time) {
    for (int suffix = 0;; ++suffix) {
        std::filesystem::path path = folder / screenshot_file_name(local_time, suffix);
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error) {
            return path;
        }
        if (error || suffix >= 9999) {
            return {};
        }
    }
}

std::filesystem::path write_screenshot(const std::string& folder_setting, int32_t width, int32_t height,
                                       const uint8_t* rgba_bottom_up, std::time_t now) {
    if (width <= 0 || height <= 0 || rgba_bottom_up == nullptr) {
        return {};
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> image(stride * static_cast<size_t>(height));
    for (int32_t row = 0; row < height; ++row) {
        std::memcpy(image.data() + static_cast<size_t>(row) * stride,
                    rgba_bottom_up + static_cast<size_t>(height - 1 - row) * stride, stride);
    }
    // The window shows every pixel opaque, whatever alpha the blending left
    // in the framebuffer; kept, that alpha would show the picture faded.
    for (size_t alpha = 3; alpha < image.size(); alpha += 4) {
        image[alpha] = 255;
    }

    const std::filesystem::path folder = screenshot_folder(folder_setting);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {};
    }
    const std::tm local_time = *local;

    std::vector<uint8_t> png;
    if (stbi_write_png_to_func(append_bytes, &png, width, height, 4, image.data(), static_cast<int>(stride)) == 0 ||
        png.empty()) {
        return {};
    }

    const std::filesystem::path path = screenshot_path(folder, local_time);
    if (path.empty()) {
        return {};
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return {};
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        return {};
    }
    return path;
}

}  // namespace pq
