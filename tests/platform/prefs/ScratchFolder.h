/*
 * Ties a uniquely named directory to the lifetime of one object, so a test's files go when it
 * leaves scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// A fresh folder of its own under the temp directory, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's in this buffer, so path_ must be taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "flightgame-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
