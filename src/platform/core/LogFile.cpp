/*
 * Appends lines to one file and counts its size in memory, so a write needs no file-system query.
 * A line that would pass the limit first renames the file and reopens the path.
 */
#include "platform/core/LogFile.h"

#include <system_error>

namespace engine {

LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    open();
}

void LogFile::open() {
    out_.open(path_, std::ios::app | std::ios::binary);
    std::error_code failed;
    // Append mode keeps earlier content, so counting starts from its size.
    size_ = std::filesystem::file_size(path_, failed);
    if (failed) size_ = 0;
}

void LogFile::rotate() {
    out_.close();
    std::error_code ignored;
    std::filesystem::path older = path_;
    older += ".1";
    std::filesystem::rename(path_, older, ignored);
    open();
}

void LogFile::write(std::string_view prefix, std::string_view text) {
    const std::uintmax_t bytes = prefix.size() + text.size() + 1;
    // With a limit of 100 and a size of 90, 10 bytes still fit and 11 rotate. An empty file takes
    // a line of any length.
    if (size_ > 0 && size_ + bytes > maxBytes_) rotate();
    if (!out_.is_open()) return;
    out_ << prefix << text << '\n';
    // A crash must not lose the lines that led to it.
    out_.flush();
    size_ += bytes;
}

} // namespace engine
