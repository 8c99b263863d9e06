/*
 * Hands storage calls on to the real folder until a shared count of changing calls reaches its
 * limit, then drops them and answers success. Each changing call takes its step in Lives first,
 * and only one that still lives reaches the folder and Relay.
 */
#include "support/KilledStorage.h"

namespace Testing {

KilledStorage::KilledStorage(Engine::Storage& folder, int killedAt, std::shared_ptr<int> steps)
    : folder_(folder), killedAt_(killedAt), steps_(std::move(steps)) {}

// With killedAt_ at 3, the first two calls count to 1 and 2 and go through; the third makes 3 and
// is dropped, like every later one.
bool KilledStorage::Lives() { return ++*steps_ < killedAt_; }

// The folder's call is the argument, so it is over before its trouble is looked at here.
bool KilledStorage::Relay(bool result) {
  if (folder_.PendingTrouble() != Trouble::None) {
    Report(folder_.PendingTrouble());
    folder_.ClearTrouble();
  }
  return result;
}

std::optional<std::string> KilledStorage::Read(std::string_view name) {
  std::optional<std::string> bytes = folder_.Read(name);
  Relay(true);
  return bytes;
}

bool KilledStorage::Write(std::string_view name, std::string_view bytes) {
  return !Lives() || Relay(folder_.Write(name, bytes));
}

// A killed game flushes nothing, and a flush changes no file: it is no step.
bool KilledStorage::Flush() { return *steps_ >= killedAt_ || Relay(folder_.Flush()); }

void KilledStorage::Remove(std::string_view name) {
  if (Lives()) Relay((folder_.Remove(name), true));
}

bool KilledStorage::Rename(std::string_view from, std::string_view to) {
  return !Lives() || Relay(folder_.Rename(from, to));
}

void KilledStorage::SetAside(std::string_view name) {
  if (Lives()) Relay((folder_.SetAside(name), true));
}

bool KilledStorage::KeepCopy(std::string_view name) { return !Lives() || Relay(folder_.KeepCopy(name)); }

}  // namespace Testing
