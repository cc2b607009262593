#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// An append-only log file kept to a size: when the next line would pass the limit the file
// becomes "<name>.1" (one older copy is enough to read back a session) and a new one starts.
class LogFile {
public:
    LogFile(std::filesystem::path path, std::uintmax_t maxBytes);

    bool isOpen() const { return out_.is_open(); }
    void write(std::string_view prefix, std::string_view text);

private:
    void open();
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

} // namespace engine
