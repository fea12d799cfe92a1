#pragma once

// What the store benchmarks say of the files they work on.

#include <sys/vfs.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace benchstore {

// The sizes of a database and its write-ahead log together.
inline std::uintmax_t storeSize(const std::string &path)
{
    std::uintmax_t size = 0;
    for (const std::string &file : {path, path + "-wal"}) {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        size += error ? 0 : bytes;
    }
    return size;
}

// The file system a folder is on: a disk's or memory.
inline std::string fileSystem(const std::string &folder)
{
    struct statfs info = {};
    if (statfs(folder.c_str(), &info) != 0)
        return "?";
    switch (info.f_type) {
    case 0x01021994:
        return "tmpfs";
    case 0xEF53:
        return "ext4";
    default:
        return "type " + std::to_string(info.f_type);
    }
}

} // namespace benchstore
