/*
 * Checks the folder-backed assets and storage on real temporary folders: which paths they accept,
 * how a write replaces a file, and what becomes of files that are damaged or read in part. Such a
 * file is moved or copied beside itself as ".damaged", within bounds on the number and bytes of
 * the copies. The storage keeps one pending trouble for the player, which tests clear before they
 * look for the next. Helpers fill the disk, make the folder read-only or measure memory for as
 * long as they are in scope.
 */
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Settings.h"
#include "platform/files/FolderAssets.h"
#include "platform/files/FolderStorage.h"
#include "support/Disks.h"
#include "support/Memory.h"
#include "support/Paths.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using namespace testing;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;

using Testing::kCannotMount;

/// The names of the files in the folder, in order.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  // A folder is walked in no promised order, so the names are sorted before they are compared.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

/// The name of the copy that comes `number`th beside a file.
std::string CopyName(std::string_view name, int number) {
  // The first copy has no number, so "achieve.dat.damaged" is followed by "achieve.dat.damaged-2".
  return number == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged-{}", name, number);
}

/// Makes a file of that size which costs the disk nothing.
void WriteSparse(const fs::path& file, std::uintmax_t size) {
  // The file must exist before it can be resized. Growing it leaves a hole that takes no blocks on
  // file systems with sparse files.
  WriteFile(file, "");
  fs::resize_file(file, size);
}

TEST(FolderAssets, ReadsAndListsNothingOutsideItsFolder) {
  const TempDir dir;
  // The sv suffix keeps the length of the literal, so the zero byte and the "b" after it are
  // written too.
  WriteFile(dir / "assets/Table/b.csv", "b\0b"sv);
  WriteFile(dir / "assets/Table/More/a.csv", "a");
  WriteFile(dir / "secret", "s");
  const FolderAssets assets(dir / "assets");

  EXPECT_EQ(assets.Read("Table/b.csv"), "b\0b"s);
  // Subfolders are listed too, with paths that Read accepts. "More" comes first because capitals
  // sort before small letters.
  EXPECT_THAT(assets.List("Table"), ElementsAre("Table/More/a.csv", "Table/b.csv"));
  // Paths that climb out, an absolute one, a folder and an empty one. The last holds a zero byte:
  // a call that takes a C string would stop there and open b.csv.
  for (const std::string& path :
       {"../secret"s, "Table/../../secret"s, (dir / "secret").string(), "Table"s, ""s, "Table/b.csv\0.png"s}) {
    EXPECT_EQ(assets.Read(path), std::nullopt) << path;
  }
  for (const char* folder : {"..", "/", "Absent"}) EXPECT_THAT(assets.List(folder), IsEmpty()) << folder;
}

TEST(FolderStorage, KeepsItsFilesForTheOwnerAloneAndInsideTheFolder) {
  const TempDir dir;
  // Neither folder exists yet, so the storage has to make both.
  FolderStorage storage(dir / "new/data");

  // One leading slash is ignored, so this is the same file as the one written below. Two slashes
  // are refused.
  ASSERT_TRUE(storage.Write("/achieve.dat", "old"));
  ASSERT_TRUE(storage.Write("achieve.dat", "new"));
  EXPECT_EQ(storage.Read("/achieve.dat"), "new");
  EXPECT_EQ(fs::status(storage.Folder()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(storage.Folder() / "achieve.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const char* name : {"../out", "//out", "..", ""}) EXPECT_FALSE(storage.Write(name, "x")) << name;

  storage.Remove("achieve.dat");
  // Nothing else may lie in the folder, neither a draft of a write nor a file the storage needs
  // for itself.
  EXPECT_TRUE(fs::is_empty(storage.Folder()));
}

TEST(FolderStorage, NeverOverwritesAFileThatWasSetAsideOrKeptBeside) {
  const TempDir dir;
  FolderStorage storage(dir.Path());
  // Setting aside moves the file, so each round writes it anew and the second copy has to find a
  // free name.
  for (const char* content : {"first", "second"}) {
    storage.Write("settings.json", content);
    storage.SetAside("settings.json");
  }
  EXPECT_FALSE(storage.Exists("settings.json"));
  // Setting aside left a trouble pending. It is cleared so that the one read below comes from
  // KeepCopy.
  storage.ClearTrouble();
  storage.Write("settings.json", "third");
  EXPECT_TRUE(storage.KeepCopy("settings.json"));
  EXPECT_EQ(storage.PendingTrouble(), Engine::Storage::Trouble::ReadInPart);
  EXPECT_EQ(ReadFile(dir / "settings.json"), "third") << "a copy leaves the file";
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged"), "first");
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged-2"), "second");
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged-3"), "third");
  EXPECT_EQ(fs::status(dir / "settings.json.damaged-3").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Bytes that already lie beside the file are not copied again, and KeepCopy still reports success,
// since they are kept.
TEST(FolderStorage, KeepsTheSameBytesBesideOnce) {
  const TempDir dir;
  FolderStorage storage(dir.Path());
  storage.Write("settings.json", "read in part");
  for (int start = 0; start < 5; ++start) EXPECT_TRUE(storage.KeepCopy("settings.json"));
  EXPECT_THAT(FileNames(dir.Path()), ElementsAre("settings.json", "settings.json.damaged"));

  storage.ClearTrouble();
  storage.SetAside("/settings.json");  // found damaged, with bytes that are beside already
  EXPECT_THAT(FileNames(dir.Path()), ElementsAre("settings.json.damaged")) << "removed, not piled";
  EXPECT_EQ(storage.PendingTrouble(), Engine::Storage::Trouble::Damaged);

  // Only the content tells the two apart, so a comparison of sizes would lose this version.
  storage.Write("settings.json", "read in pArt");  // as long, and not the same
  EXPECT_TRUE(storage.KeepCopy("settings.json"));
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged"), "read in part");
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged-2"), "read in pArt");
}

// The first copies are the likeliest to hold what the player lost, so they stay. The last two
// rounds both write to copy kMost, which ends up with "progress" and kMost + 2.
TEST(FolderStorage, PastTheBoundANewCopyTakesTheNewestsPlaceAndTheFirstStay) {
  constexpr int kMost = FolderStorage::kMostCopies;
  const TempDir dir;
  FolderStorage storage(dir.Path());
  for (int start = 1; start <= kMost + 2; ++start) {
    storage.Write("achieve.dat", fmt::format("progress {}", start));
    EXPECT_TRUE(storage.KeepCopy("achieve.dat")) << start;
  }
  for (int copy = 1; copy < kMost; ++copy) {
    EXPECT_EQ(ReadFile(dir / CopyName("achieve.dat", copy)), fmt::format("progress {}", copy));
  }
  EXPECT_EQ(ReadFile(dir / CopyName("achieve.dat", kMost)), fmt::format("progress {}", kMost + 2));
  // The copies and the file itself.
  EXPECT_EQ(FileNames(dir.Path()).size(), kMost + 1);
}

TEST(FolderStorage, TheCopiesBesideAFileAreBoundedInBytes) {
  using enum Engine::Storage::Trouble;
  constexpr std::uintmax_t kLargest = Engine::Storage::kLargestFile;
  const TempDir dir;
  FolderStorage storage(dir.Path());
  const auto copy = [&](int number) { return dir / CopyName("settings.json", number); };
  // The first was larger than any save, and moved beside: it took no room, and counts as the largest.
  WriteSparse(copy(1), 3'000'000'000);
  // With the first one, three copies now count as the largest size, which leaves room for one more
  // of that size.
  for (int number = 2; number <= 3; ++number) WriteSparse(copy(number), kLargest);
  // "first" becomes copy 4. A fifth copy beside it could no longer be as large as a save may be,
  // so "second" replaces it.
  for (const char* bytes : {"first", "second"}) {
    storage.Write("settings.json", bytes);
    EXPECT_TRUE(storage.KeepCopy("settings.json")) << bytes;
  }
  EXPECT_EQ(ReadFile(copy(4)), "second") << "in place of the newest, as room for the largest is left only there";
  EXPECT_FALSE(fs::exists(copy(5)));
  EXPECT_EQ(fs::file_size(copy(1)), 3'000'000'000);

  // Copies that the game did not make, which leave no room even in the newest's place.
  WriteSparse(copy(4), kLargest);
  // Copies 1 to 4 now use up the room, so giving up copy 5 would not make enough for another.
  WriteFile(copy(5), "newest");
  storage.Write("settings.json", "third");
  storage.ClearTrouble();
  EXPECT_FALSE(storage.KeepCopy("settings.json"));
  EXPECT_EQ(storage.PendingTrouble(), Full);
  storage.ClearTrouble();
  // It fails again for the same reason, but the player has been told.
  EXPECT_FALSE(storage.KeepCopy("settings.json"));
  EXPECT_EQ(storage.PendingTrouble(), None) << "once is enough";
  // There is no room for a copy, so the file is not moved. The damage is reported all the same.
  storage.SetAside("settings.json");
  EXPECT_EQ(storage.PendingTrouble(), Damaged);
  EXPECT_EQ(ReadFile(dir / "settings.json"), "third") << "it stays, as it was";
  EXPECT_EQ(ReadFile(copy(5)), "newest");
}

// A file read in part is not written while nothing changes, as when the server cannot be reached: each start reads it
// in part again.
TEST(FolderStorage, FiveStartsOnASettingsFileReadInPartLeaveOneCopy) {
  const TempDir dir;
  // A comma is missing after "precious". What stands before the gap can still be read, so the
  // settings are neither whole nor lost.
  const std::string lostComma = R"({"PlatformId@built-in": "precious" "count": 7})";
  WriteFile(dir / Engine::Settings::kFileName, lostComma);
  for (int start = 0; start < 5; ++start) {
    // Made anew in each round, as at a start of the game. It must be gone before the next round,
    // because a folder in use is refused.
    FolderStorage storage(dir.Path());
    const Engine::Settings settings(storage);
    EXPECT_EQ(settings.GetString("PlatformId@built-in"), "precious");
    EXPECT_EQ(storage.PendingTrouble(), Engine::Storage::Trouble::ReadInPart) << "the player is told at each start";
  }
  EXPECT_THAT(FileNames(dir.Path()), ElementsAre("settings.json", "settings.json.damaged"));
  EXPECT_EQ(ReadFile(dir / "settings.json.damaged"), lostComma);
}

TEST(FolderStorage, AFileLargerThanAnySaveIsSetAsideUnread) {
  constexpr std::uintmax_t kLarger = 3'000'000'000;
  const TempDir dir;
  FolderStorage storage(dir.Path());
  // Measures from here on, so it comes before the reads. Reading the larger file whole would take
  // twice this bound.
  const Testing::MemoryBound memory(kLarger / 2);
  for (const auto& [name, size] : {std::pair{"largest", Engine::Storage::kLargestFile}, {"larger", kLarger}}) {
    WriteFile(dir / name, "");
    fs::resize_file(dir / name, size);  // sparse: it costs the disk nothing
  }
  // A file of exactly the largest size is still read, and without trouble.
  EXPECT_EQ(storage.Read("largest")->size(), Engine::Storage::kLargestFile);
  EXPECT_EQ(storage.PendingTrouble(), Engine::Storage::Trouble::None);

  EXPECT_FALSE(storage.Read("larger").has_value());  // and were it read, not printed
  EXPECT_FALSE(storage.Exists("larger"));
  EXPECT_EQ(fs::file_size(dir / "larger.damaged"), kLarger);
  EXPECT_EQ(storage.PendingTrouble(), Engine::Storage::Trouble::Damaged);
  EXPECT_LT(memory.PeakGrowth(), kLarger / 2);
}

// Within a scope a write still replaces its file at once, and only the wait for the disk is put
// off. DiskFlushes counts these waits and not the files: four writes to two files cost one.
TEST(FolderStorage, DeferredWritesReplaceTheirFilesAtOnceAndWaitForTheDiskTogether) {
  const TempDir dir;
  FolderStorage storage(dir.Path());
  {
    const Engine::Storage::DeferralScope outer(storage);
    for (const char* bytes : {"first", "second"}) {
      storage.Write("a", bytes);
      storage.Write("b", bytes);
    }
    EXPECT_EQ(ReadFile(dir / "a"), "second");
    // Counts the entries of the folder, so a temporary file left by a write would make it more
    // than two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 2) << "no draft is left behind";
    EXPECT_EQ(storage.DiskFlushes(), 0);
    EXPECT_TRUE(storage.Flush());
    EXPECT_TRUE(storage.Flush());
    EXPECT_EQ(storage.DiskFlushes(), 1) << "once for both, and not again for nothing";

    // Leaves something to flush for the end of the inner scope, which must not do it, and for the
    // end of the outer one, which must.
    storage.Write("a", "third");
    {
      const Engine::Storage::DeferralScope inner(storage);
      storage.Write("b", "third");
    }
    EXPECT_TRUE(storage.FlushesDeferred());
    EXPECT_EQ(storage.DiskFlushes(), 1) << "the end of a scope within another flushes nothing";
  }
  EXPECT_FALSE(storage.FlushesDeferred());
  EXPECT_EQ(storage.DiskFlushes(), 2) << "the end of the last scope flushes both";
  // Outside any scope a write waits for the disk by itself.
  storage.Write("b", "fourth");
  EXPECT_EQ(storage.DiskFlushes(), 3);
}

TEST(FolderStorage, AFailedWriteLeavesTheOldContentAndTheFirstOfARunIsReported) {
  using enum Engine::Storage::Trouble;
  const TempDir dir;
  FolderStorage storage(dir.Path());
  storage.Write("save", "old");
  // Tries a write that must fail and checks that the old content is still there. It returns the
  // result so that the caller states what it expects.
  const auto failedWrite = [&] {
    const bool written = storage.Write("save", "far too long");
    EXPECT_EQ(storage.Read("save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1) << "no draft is left behind";
    return written;
  };
  {
    const Testing::FullDisk full(4);
    EXPECT_FALSE(failedWrite());
    EXPECT_EQ(storage.PendingTrouble(), Full);
    storage.ClearTrouble();
    // Clearing the trouble does not end the run of failures, so the second failure stays quiet.
    EXPECT_FALSE(failedWrite());
    EXPECT_EQ(storage.PendingTrouble(), None) << "once is enough";
  }
  // A write that succeeds ends the run, so the next failure is reported again. Without it the
  // read-only folder below would go unreported.
  EXPECT_TRUE(storage.Write("save", "old"));
  // Skipping returns from the test here, so the checks above have run wherever the rest cannot.
  if (!Testing::ReadOnlyFolder::IsPossible()) GTEST_SKIP() << kCannotMount;
  {
    const Testing::ReadOnlyFolder readOnly(dir.Path());
    EXPECT_FALSE(failedWrite());
    EXPECT_EQ(storage.PendingTrouble(), CannotWrite);
    storage.SetAside("save");
    EXPECT_EQ(storage.PendingTrouble(), Damaged) << "even when it stays where it is";
    EXPECT_TRUE(storage.Exists("save"));
  }

  if (!Testing::FullFileSystem::IsPossible()) GTEST_SKIP() << Testing::kCannotFill;
  // Ends the run again, now that the folder can be written, and so lets the full file system below
  // be reported.
  EXPECT_TRUE(storage.Write("save", "old"));
  storage.ClearTrouble();
  const Testing::FullFileSystem full(dir.Path());
  EXPECT_FALSE(failedWrite());
  EXPECT_EQ(storage.PendingTrouble(), Full) << "on a disk that is really full";
}

// A disk that fills during a battle: the flush at the end of a round must not tell the player a second time.
TEST(FolderStorage, AFlushBetweenDeferredWritesThatFailEndsNoRunOfFailures) {
  using enum Engine::Storage::Trouble;
  const TempDir dir;
  FolderStorage storage(dir.Path());
  // Keeps the write of "old" waiting for the disk, so that the flush below has work to do and
  // succeeds between two failed writes.
  const Engine::Storage::DeferralScope deferral(storage);
  EXPECT_TRUE(storage.Write("save", "old"));
  {
    const Testing::FullDisk full(4);
    EXPECT_FALSE(storage.Write("save", "far too long"));
    EXPECT_EQ(storage.PendingTrouble(), Full);
    storage.ClearTrouble();
    EXPECT_TRUE(storage.Flush());
    EXPECT_FALSE(storage.Write("save", "far too long"));
    EXPECT_EQ(storage.PendingTrouble(), None) << "once is enough";
  }
  EXPECT_EQ(storage.Read("save"), "old");
}

TEST(FullFileSystem, HoldsEveryFileOfItsFolderAndLeavesNoMountBehind) {
  if (!Testing::FullFileSystem::IsPossible()) GTEST_SKIP() << Testing::kCannotFill;
  const TempDir dir;
  constexpr int kFiles = 40;  // each takes a page of its own however small it is
  for (int file = 0; file < kFiles; ++file) WriteFile(dir / fmt::format("file{}", file), "x");
  const auto mounted = [&dir] {
    // Reads the mounts that the calling thread sees, which may differ from those of other threads.
    std::ifstream mounts("/proc/thread-self/mountinfo");
    const std::string all{std::istreambuf_iterator<char>(mounts), {}};
    // The spaces on both sides match the whole path, and not a longer one that begins or ends with
    // it.
    return all.find(" " + dir.Path().string() + " ") != std::string::npos;
  };
  {
    const Testing::FullFileSystem full(dir.Path());
    EXPECT_TRUE(mounted());
    // The last file is the one that would be absent if the file system filled up before it held
    // them all.
    EXPECT_EQ(ReadFile(dir / fmt::format("file{}", kFiles - 1)), "x");
    EXPECT_FALSE(FolderStorage(dir.Path()).Write("more", "y"));
  }
  EXPECT_FALSE(mounted());
  EXPECT_FALSE(fs::exists(dir / "more"));
}

TEST(FolderStorage, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  const TempDir dir;
  // Makes a storage and drops it at once, so only a refusal by the constructor is seen.
  const auto open = [&] { const FolderStorage storage(dir.Path()); };
  {
    const FolderStorage first(dir.Path());
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(dir.Path()), HasSubstr("another copy"))));
  }
  // The first storage is gone, and with it its hold on the folder.
  EXPECT_NO_THROW(open());

  if (!Testing::ReadOnlyFolder::IsPossible()) GTEST_SKIP() << kCannotMount;
  const Testing::ReadOnlyFolder readOnly(dir.Path());
  // The words depend on how the system refuses: by the folder's permissions or by a read-only
  // mount.
  EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(AnyOf(HasSubstr("Permission denied"), HasSubstr("Read-only"))));
}

}  // namespace
}  // namespace Platform
