#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

/// The player's data folder. A name is that of a file directly in it; a leading "/" is allowed.
class Storage : public Service<Storage> {
 public:
  /// What keeps the folder from holding the player's progress.
  enum class Trouble {
    None,
    Full,
    CannotWrite,
    Damaged,
    ReadInPart,
    TooLarge,       ///< a file that would be larger than its reader takes is not written, and stays as it was
    NotKeptBeside,  ///< a file that must be kept beside before it is replaced could not be, and is not written
    KeptAside,      ///< a file was kept under a name of its own rather than used
  };

  /// Bytes. The game's saves hold a few kilobytes, and a replay some fifty bytes a command: a larger file is no save
  /// of the game's.
  static constexpr std::uintmax_t kLargestFile = 16 << 20;

  virtual ~Storage() = default;

  virtual bool Exists(std::string_view name) const = 0;
  /// Empty when it cannot be read. A file larger than `kLargestFile` is not read at all: it is damaged, and is set
  /// aside.
  virtual std::optional<std::string> Read(std::string_view name) = 0;
  /// Replaces the file by rename, so that a crash leaves the old content or the new, and waits until it is on the disk
  /// unless flushes are deferred. Only its owner can read it. A failure is logged, and the first of a run of them is
  /// reported.
  virtual bool Write(std::string_view name, std::string_view bytes) = 0;
  /// Puts on the disk what was written while flushes were deferred, with the same logs and reports as `Write`.
  virtual bool Flush() = 0;
  virtual void Remove(std::string_view name) = 0;
  /// Gives a file a name that no file has, in one step, so that a crash leaves it under the one name or the other.
  /// False, and nothing moved, when a file has that name or the file cannot be moved (which is logged).
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  /// Moves a damaged file to a name of its own, where nothing overwrites it, and reports that; one whose bytes are kept
  /// beside already is removed instead. The copies beside a file are bounded: past the bound a new one takes the place
  /// of the newest, as the oldest held the most.
  virtual void SetAside(std::string_view name) = 0;
  /// Copies a file that was read only in part, or is to be written with less than it holds, to the name that
  /// `SetAside` would give it, unless a copy beside holds its bytes already, and reports that; the file stays. False
  /// when the copy is not on the disk, as when the bound leaves no room for it.
  virtual bool KeepCopy(std::string_view name) = 0;

  /// While one lives, flushes are deferred: a write still replaces its file by rename, so that a killed program keeps
  /// the old content or the new, but reaches the disk only at the next `Flush`. For one who saves several times a
  /// second, where waiting for the disk each time would cost too much. Scopes nest; the end of the last one flushes.
  class DeferralScope {
   public:
    explicit DeferralScope(Storage& storage = Instance()) : storage_(storage) { ++storage_.deferrals_; }
    ~DeferralScope() {
      if (--storage_.deferrals_ == 0) storage_.Flush();
    }
    DeferralScope(const DeferralScope&) = delete;
    DeferralScope& operator=(const DeferralScope&) = delete;

   private:
    Storage& storage_;
  };

  bool FlushesDeferred() const { return deferrals_ > 0; }

  /// The latest trouble reported, until the player has been shown it.
  Trouble PendingTrouble() const { return trouble_; }
  void ClearTrouble() { trouble_ = Trouble::None; }
  /// Raised with each report.
  Event<> troubled;

  /// For the storage and those who write through it: the player is to be told.
  void Report(Trouble trouble) {
    trouble_ = trouble;
    troubled.Raise();
  }
  /// For a writer that does not write what its reader would refuse.
  void ReportTooLarge() { Report(Trouble::TooLarge); }
  /// That the game kept a file under a name of its own rather than use it.
  void ReportKeptAside() { Report(Trouble::KeptAside); }

 private:
  Trouble trouble_ = Trouble::None;
  int deferrals_ = 0;  ///< the scopes alive
};

}  // namespace Engine
