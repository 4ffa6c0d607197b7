/*
 * Puts a wrapper around SQLite's default VFS that can make writes, truncations and syncs on one
 * database's files fail on demand. While a FailingVfs exists the wrapper is the default VFS, so a
 * database opened without naming another goes through xOpen, which hands SQLite the kMethods
 * table. Those functions forward to the real file, and the three that can fail ask refusal first.
 * SQLite calls them as plain functions, so they share one global state with the class, and only
 * one instance may exist at a time.
 */
#include "support/FailingVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace bs::test {

namespace {

struct State {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs shim{};
  std::string watched;
  int failuresLeft = 0;  // -1: every call fails
  FailingVfs::Error error = FailingVfs::Error::DiskFull;
  int failed = 0;
  bool installed = false;
};
State state;

// SQLite sees only the sqlite3_file pointer, so base must stay the first member for the cast in
// shim to hold.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool watched;
};

ShimFile* shim(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file); }
sqlite3_file* real(sqlite3_file* file) { return shim(file)->real; }

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Matching the end lets a bare file name match the full path SQLite passes: "a.db" matches
// "/tmp/a.db-wal" but not "/tmp/a.db-old". SQLite passes null for temporary files, which are never
// watched.
bool watchedName(const char* name) {
  if (!name) return false;
  std::string_view text(name);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (endsWith(text, state.watched + suffix)) return true;
  }
  return false;
}

// Whether this call fails, and with what code.
int refusal(sqlite3_file* file, int ioCode) {
  if (!shim(file)->watched || state.failuresLeft == 0) return SQLITE_OK;
  // After failNext(2) the count goes 2, 1, 0 and the third call passes; -1 is left alone, so it
  // never runs out.
  if (state.failuresLeft > 0) --state.failuresLeft;
  ++state.failed;
  return state.error == FailingVfs::Error::DiskFull ? SQLITE_FULL : ioCode;
}

int xClose(sqlite3_file* file) {
  int code = real(file)->pMethods->xClose(real(file));
  file->pMethods = nullptr;
  return code;
}
int xRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), out, amount, offset);
}
int xWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  // Refusing before forwarding means no byte of a failed write reaches the file.
  if (int code = refusal(file, SQLITE_IOERR_WRITE)) return code;
  return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (int code = refusal(file, SQLITE_IOERR_TRUNCATE)) return code;
  return real(file)->pMethods->xTruncate(real(file), size);
}
int xSync(sqlite3_file* file, int flags) {
  if (int code = refusal(file, SQLITE_IOERR_FSYNC)) return code;
  return real(file)->pMethods->xSync(real(file), flags);
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); }
int xLock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
int xUnlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
int xCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int xFileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int xSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int xDeviceCharacteristics(sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); }
int xShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}
int xShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void xShmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
int xShmUnmap(sqlite3_file* file, int deleteFlag) { return real(file)->pMethods->xShmUnmap(real(file), deleteFlag); }
int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int xUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  return real(file)->pMethods->xUnfetch(real(file), offset, pointer);
}

// Entries are positional, and version 3 tells SQLite that the shared memory and fetch entries are
// present.
const sqlite3_io_methods kMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  ShimFile* opened = shim(file);
  opened->base.pMethods = nullptr;
  opened->real = reinterpret_cast<sqlite3_file*>(opened + 1);
  opened->watched = watchedName(name);
  int code = state.real->xOpen(state.real, name, opened->real, flags, outFlags);
  // The real file has methods as soon as it has something to close, even on a failure.
  if (opened->real->pMethods) opened->base.pMethods = &kMethods;
  return code;
}

}  // namespace

FailingVfs::FailingVfs(std::string fileName) {
  if (state.installed) throw std::logic_error("one FailingVfs at a time");
  // Clears the failure count and any pending failures left by an earlier instance.
  state = State{};
  state.real = sqlite3_vfs_find(nullptr);
  state.watched = std::move(fileName);
  // Starting from a copy keeps the real functions for everything but opening, such as deleting
  // files.
  state.shim = *state.real;
  state.shim.zName = "failing-disk";
  state.shim.pNext = nullptr;
  // SQLite allocates this many bytes per file, and xOpen places the real file right behind the
  // ShimFile: with 24 and 120 bytes, 144 in all, the real one starts at byte 24.
  state.shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + state.real->szOsFile;
  state.shim.xOpen = xOpen;
  sqlite3_vfs_register(&state.shim, 1);
  state.installed = true;
}

FailingVfs::~FailingVfs() {
  sqlite3_vfs_unregister(&state.shim);
  // Registering the real VFS again makes it the default once more.
  sqlite3_vfs_register(state.real, 1);
  state.installed = false;
}

void FailingVfs::failNext(int calls, Error error) {
  state.failuresLeft = calls;
  state.error = error;
}

void FailingVfs::failAlways(Error error) {
  state.failuresLeft = -1;
  state.error = error;
}

// Leaves the count of failed calls standing, so it can still be read afterwards.
void FailingVfs::heal() { state.failuresLeft = 0; }

int FailingVfs::failed() const { return state.failed; }

}  // namespace bs::test
