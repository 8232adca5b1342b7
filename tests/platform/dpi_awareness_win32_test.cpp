#include "platform/desktop_size.h"
#include "platform/input_library_pin.h"
#include "platform/wide_text_win32.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace pq::platform {
namespace {

// The resource the system reads a program's manifest from when it starts.
const LPCWSTR MANIFEST_ID = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
const LPCWSTR MANIFEST_TYPE = MAKEINTRESOURCEW(24);  // RT_MANIFEST

// The manifest text of a loaded module; nothing when it carries none.
std::optional<std::string> manifest_of(HMODULE module) {
    HRSRC found = FindResourceW(module, MANIFEST_ID, MANIFEST_TYPE);
    if (found == nullptr)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return std::nullopt;
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

// The manifest of a program file, read as data without running any of it.
std::optional<std::string> manifest_of_file(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::optional<std::wstring> wide = widen(path);
    if (!wide)
        return std::nullopt;
    HMODULE module = LoadLibraryExW(wide->c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return std::nullopt;
    std::optional<std::string> text = manifest_of(module);
    FreeLibrary(module);
    return text;
}

struct Element {
    std::string open_tag;
    std::string text;
};

// The first element of that name (not one whose name merely begins with it):
// its opening tag and its text up to the closing tag (none when it closes itself).
std::optional<Element> find_element(const std::string& xml, const std::string& name) {
    for (size_t at = xml.find("<" + name); at != std::string::npos; at = xml.find("<" + name, at + 1)) {
        const size_t after = at + 1 + name.size();
        if (after >= xml.size() || std::string(" \t\r\n/>").find(xml[after]) == std::string::npos)
            continue;
        const size_t tag_end = xml.find('>', after);
        if (tag_end == std::string::npos)
            return std::nullopt;
        const std::string open_tag = xml.substr(at, tag_end + 1 - at);
        if (xml[tag_end - 1] == '/')
            return Element{open_tag, ""};
        const size_t close = xml.find("</" + name + ">", tag_end);
        if (close == std::string::npos)
            return std::nullopt;
        return Element{open_tag, xml.substr(tag_end + 1, close - tag_end - 1)};
    }
    return std::nullopt;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

std::vector<std::string> comma_list(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t comma = text.find(','); ; comma = text.find(',', start)) {
        items.push_back(trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

// The client declares itself aware of each monitor's scale, so the desktop
// size it reads before the window library starts is in physical pixels.
// Each declaration counts only inside the application's windowsSettings and
// under its own namespace; elsewhere the system ignores it without a word.
TEST(DpiAwareness, ClientManifestDeclaresPerMonitorAwareness) {
    const std::optional<std::string> manifest = manifest_of_file(PQ_CLIENT_PATH);
    ASSERT_TRUE(manifest.has_value()) << PQ_CLIENT_PATH << " carries no application manifest";
    const std::optional<Element> settings = find_element(*manifest, "windowsSettings");
    ASSERT_TRUE(settings.has_value()) << *manifest;

    const std::optional<Element> aware = find_element(settings->text, "dpiAware");
    ASSERT_TRUE(aware.has_value()) << *manifest;
    EXPECT_NE(aware->open_tag.find("xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\""),
              std::string::npos)
        << aware->open_tag;
    EXPECT_EQ(trimmed(aware->text), "true/pm");

    const std::optional<Element> awareness = find_element(settings->text, "dpiAwareness");
    ASSERT_TRUE(awareness.has_value()) << *manifest;
    EXPECT_NE(awareness->open_tag.find("xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\""),
              std::string::npos)
        << awareness->open_tag;
    // The system takes the first value it knows: per monitor either way.
    const std::vector<std::string> values = comma_list(awareness->text);
    EXPECT_EQ(values, (std::vector<std::string>{"PerMonitorV2", "PerMonitor"})) << awareness->text;

    // Run with the rights of whoever starts it.
    const std::optional<Element> level = find_element(*manifest, "requestedExecutionLevel");
    ASSERT_TRUE(level.has_value()) << *manifest;
    EXPECT_NE(level->open_tag.find("level=\"asInvoker\""), std::string::npos) << level->open_tag;
}

// The desktop size the client's start-up stores, read as it reads it (first
// thing, before the window library makes the process aware by itself),
// is the primary monitor's mode that the window code works with. This
// program carries the client's manifest so that it reads it alike.
TEST(DpiAwareness, StoredDesktopIsThePrimaryMonitorsMode) {
    const std::optional<std::string> own = manifest_of(nullptr);
    ASSERT_TRUE(own.has_value()) << "this program carries no application manifest";
    EXPECT_EQ(own, manifest_of_file(PQ_CLIENT_PATH));
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);

    const DesktopSize desktop = desktop_size();
    ASSERT_EQ(glfwInit(), GLFW_TRUE);
    // As the client does, so that the end below cannot unload XInput under its thread.
    pin_input_library();
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    const int mode_width = mode != nullptr ? mode->width : 0;
    const int mode_height = mode != nullptr ? mode->height : 0;
    glfwTerminate();
    ASSERT_NE(mode, nullptr) << "no primary monitor";
    EXPECT_EQ(desktop.width, mode_width);
    EXPECT_EQ(desktop.height, mode_height);
}

}  // namespace
}  // namespace pq::platform
