#include "support/Disks.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/files/Files.h"
#include "support/Paths.h"

namespace Testing {
namespace fs = std::filesystem;
namespace {

/// The room of a full file system beside its files' pages, which its folders take.
constexpr std::size_t kFolderRoom = 1 << 16;

void Check(bool done, const char* what) {
  if (!done) throw std::system_error(Platform::LastError(), what);
}

/// In a chroot "/" is only a folder, whose mounts cannot be made private once the thread has left the shared ones.
bool RootIsAMount() {
  std::ifstream mounts("/proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    if (fields >> id >> parent >> device >> root >> point && point == "/") return true;
  }
  return false;
}

/// So that the mounts of this thread reach no other process.
void LeaveTheSharedMounts() {
  thread_local bool left = false;
  if (left) return;
  Check(RootIsAMount(), "cannot have mounts of one's own below a root that is no mount");
  Check(unshare(CLONE_NEWNS) == 0, "cannot have mounts of one's own");
  Check(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "cannot keep mounts private");
  left = true;
}

}  // namespace

bool ReadOnlyFolder::IsPossible() try {
  if (geteuid() != 0) return true;
  LeaveTheSharedMounts();
  return true;
} catch (const std::system_error&) {
  return false;
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
  if (geteuid() != 0) {
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    return;
  }
  LeaveTheSharedMounts();
  Check(mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0, "cannot mount the folder");
  if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    const std::error_code error = Platform::LastError();
    umount2(folder_.c_str(), MNT_DETACH);
    throw std::system_error(error, "cannot make the mount read-only");
  }
  mounted_ = true;
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) {
    umount2(folder_.c_str(), MNT_DETACH);
  } else {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ignored);
  }
}

bool FullFileSystem::IsPossible() { return geteuid() == 0 && ReadOnlyFolder::IsPossible(); }

FullFileSystem::FullFileSystem(fs::path folder) : folder_(std::move(folder)) {
  LeaveTheSharedMounts();
  const TempDir copies;
  fs::copy(folder_, copies.Path(), fs::copy_options::recursive);
  // The file system hands out whole pages, so that even a file of one byte takes one.
  const std::uintmax_t page = static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
  std::uintmax_t bytes = 0;
  for (const auto& file : fs::recursive_directory_iterator(copies.Path())) {
    if (file.is_regular_file()) bytes += (file.file_size() + page - 1) / page * page;
  }
  const std::string options = fmt::format("size={},mode=0755", bytes + kFolderRoom);
  Check(mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0, "cannot mount a file system");
  try {
    Fill(copies.Path());
  } catch (...) {
    umount2(folder_.c_str(), MNT_DETACH);
    throw;
  }
}

void FullFileSystem::Fill(const fs::path& copies) {
  fs::copy(copies, folder_, fs::copy_options::recursive);

  // A file without a name holds the rest of the room and shows in no listing.
  filler_.emplace(open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  Check(static_cast<bool>(*filler_), "cannot fill the file system");
  const std::string block(kFolderRoom, 'x');
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(filler_->Number(), block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
}

FullFileSystem::~FullFileSystem() { umount2(folder_.c_str(), MNT_DETACH); }

FullDisk::FullDisk(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &usual_);
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails, as on a full disk, instead of ending the process
  const rlimit tight{bytes, usual_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

}  // namespace Testing
