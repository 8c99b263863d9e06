#pragma once

#include <array>

#include "lobby/ClosableScreen.h"

namespace Vask {

class Reply;

/// What the rankings and the records share: a tab for duels and one for co-operative matches, each over a list that
/// the server sends. A list is shown only on its own tab, however late it arrives.
class MatchListsUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  void OnPvpTab() { OnTab(kPvp); }
  void OnCoopTab() { OnTab(kCoop); }

 protected:
  enum Mode : size_t { kPvp, kCoop };

  /// Sends the request whose handler ends in `ShowList`.
  virtual void Fetch(Mode mode) = 0;

  /// Opens on the duels. The other list is fetched when its tab is first chosen.
  void Open();
  void ShowList(Mode mode, size_t length);
  /// Hides both lists until they have been fetched anew.
  void OutdateLists();
  Mode CurrentMode() const { return mode_; }

 private:
  struct Tab {
    Ref<Button> button;
    Ref<Node> page;
    Ref<RecyclingList> list;  ///< on the page
    bool needsFetch = false;
  };

  void OnTab(Mode mode);
  void Select(Mode mode);

  std::array<Tab, 2> tabs_;
  Mode mode_ = kPvp;
};

}  // namespace Vask
