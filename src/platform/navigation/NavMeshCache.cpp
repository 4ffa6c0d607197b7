/*
 * Looks for baked mesh bytes first in a short in-memory queue, then in the scene's file, and
 * accepts either only when its input hash matches. A file hit is copied into memory but not
 * written back. A scene has at most one entry and one file, so a bake for new inputs replaces the
 * old one. Trouble with a file ends as a miss or as a file left unwritten, and does not stop the
 * caller.
 */
#include "platform/navigation/NavMeshCache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace bs {

namespace {

// Eight characters with no terminator, so it is compared by size with memcmp, not as a string.
constexpr char kMagic[8] = {'B', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t kFormat = 1;

// magic, format, input hash, data checksum, data size, then the data.
struct FileHeader {
  // Written to disk as raw memory, in the machine's byte order. The two 4-byte fields sit side by
  // side so the 8-byte ones follow without padding: 8 + 4 + 4 + 8 + 8 = 32 bytes. A change to the
  // layout needs a new kFormat.
  char magic[8];
  std::uint32_t format;
  std::uint32_t size;
  std::uint64_t inputHash;
  std::uint64_t checksum;
};

// Tells whether the bytes are intact, where the input hash tells whether they are the right mesh.
std::uint64_t checksumOf(const std::vector<unsigned char>& data) {
  std::uint64_t value = 14695981039346656037ull;
  for (unsigned char byte : data) {
    value ^= byte;
    value *= 1099511628211ull;
  }
  return value;
}

// The name becomes a file name, so dots and separators are refused: "a/b" gets no file but is
// still kept in memory.
bool plainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace

std::optional<std::filesystem::path> NavMeshCache::fileFor(const std::string& scene) const {
  if (folder_.empty() || !plainName(scene)) return std::nullopt;
  return folder_ / (scene + ".navmesh");
}

std::optional<std::vector<unsigned char>> NavMeshCache::find(const std::string& scene, std::uint64_t inputHash,
                                                             Log& log, Source& from) {
  from = Source::None;
  for (const Entry& entry : memory_) {
    if (entry.scene == scene && entry.hash == inputHash) {
      from = Source::Memory;
      return entry.data;
    }
  }
  std::optional<std::vector<unsigned char>> data = readFile(scene, inputHash, log);
  if (data) {
    from = Source::Disk;
    store(scene, inputHash, *data, false, log);
  }
  return data;
}

void NavMeshCache::store(const std::string& scene, std::uint64_t inputHash, const std::vector<unsigned char>& data,
                         bool toDisk, Log& log) {
  // Removing the scene's old entry first means the limit counts scenes, and the new entry joins at
  // the young end. Finding an entry does not move it, so a seventeenth scene pushes out the one
  // stored longest ago.
  std::erase_if(memory_, [&](const Entry& entry) { return entry.scene == scene; });
  memory_.push_back({scene, inputHash, data});
  while (memory_.size() > kMemoryEntries) memory_.pop_front();
  if (toDisk) writeFile(scene, inputHash, data, log);
}

std::optional<std::vector<unsigned char>> NavMeshCache::readFile(const std::string& scene, std::uint64_t inputHash,
                                                                 Log& log) {
  std::optional<std::filesystem::path> path = fileFor(scene);
  if (!path) return std::nullopt;
  std::error_code code;
  // A missing file is the normal case before the first bake, so nothing is logged.
  if (!std::filesystem::exists(*path, code)) return std::nullopt;
  auto damaged = [&](const std::string& why) {
    log.error("navigation cache " + path->string() + ": " + why + "; baking again");
    return std::nullopt;
  };
  std::uintmax_t fileSize = std::filesystem::file_size(*path, code);
  if (code) return damaged("cannot read its size (" + code.message() + ")");
  if (fileSize > kLargestFile) return damaged("larger than " + std::to_string(kLargestFile) + " bytes");
  std::ifstream in(*path, std::ios::binary);
  FileHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return damaged("too short for its header");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("not a navigation cache file");
  if (header.format != kFormat) return std::nullopt;  // an older build's file: quietly replaced
  if (header.inputHash != inputHash) return std::nullopt;  // baked from other inputs
  // Checked before the buffer is allocated, so a damaged size field cannot ask for more than the
  // file holds, which is itself capped above.
  if (header.size != fileSize - sizeof header) return damaged("its length does not match its header");
  std::vector<unsigned char> data(header.size);
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
    return damaged("truncated");
  }
  if (checksumOf(data) != header.checksum) return damaged("its contents are damaged");
  return data;
}

void NavMeshCache::writeFile(const std::string& scene, std::uint64_t inputHash,
                             const std::vector<unsigned char>& data, Log& log) {
  std::optional<std::filesystem::path> path = fileFor(scene);
  if (!path) return;
  std::error_code code;
  std::filesystem::create_directories(folder_, code);
  if (code) {
    log.error("navigation cache: cannot create " + folder_.string() + ": " + code.message());
    return;
  }
  // Written aside and renamed, so a crash never leaves half a file under the real name.
  std::filesystem::path temporary = *path;
  // In the same folder as the real file, so the rename stays within one file system.
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.size = static_cast<std::uint32_t>(data.size());
    header.inputHash = inputHash;
    header.checksum = checksumOf(data);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Pushes buffered bytes out now, so a full disk shows in the stream's state tested next. That
    // test also catches a file that could not be opened.
    out.flush();
    if (!out) {
      log.error("navigation cache: cannot write " + temporary.string());
      // Closed first because some platforms refuse to remove an open file.
      out.close();
      std::filesystem::remove(temporary, code);
      return;
    }
  }
  std::filesystem::rename(temporary, *path, code);
  if (code) {
    log.error("navigation cache: cannot replace " + path->string() + ": " + code.message());
    std::filesystem::remove(temporary, code);
  }
}

}  // namespace bs
