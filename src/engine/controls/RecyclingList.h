#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Template.h"

namespace Engine {

/// A component on the root of a recycling list's cell, which fills the cell itself.
class ListCell {
 public:
  /// Shows the item of that index, in place of whichever it showed before.
  virtual void ScrollCellIndex(int index) = 0;

 protected:
  virtual ~ListCell() = default;
};

/// A scrolling list or grid of any length, of which only the cells in view exist. They are made from the template
/// `cell` and filled as they come into view, and only while the list is shown. Its child "empty", if it has one, is
/// shown while there is no item.
class RecyclingList : public ScrollView {
 public:
  /// Fills cells that are no `ListCell`, or that need something of their screen. It is called before a cell's own.
  void SetFiller(Callback<Node&, int> filler) { filler_ = std::move(filler); }

  int Count() const { return count_; }
  /// Fills the cells anew and stays where it is, as far as the new length allows.
  void SetCount(int count);
  /// The same, from the first item.
  void Refill(int count);
  /// Fills the cells in view anew.
  void Refresh();
  /// Brings an item to the start of the view, or as near as the list's end allows.
  void ScrollTo(int index);
  /// Null for an item that is out of view.
  Node* CellAt(int index) const;

  void Bind(Binder& layout) override;
  void OnFrame() override;

 private:
  /// From the start of one row to that of the next.
  float Pitch() const { return cellLength_ + gap_[Axis()]; }
  void ResizeContent();
  void Update();
  void Retire(int first, int end);
  Node& TakeCell();
  void PlaceCell(Node& cell, int index);
  void Fill(Node& cell, int index);

  Template cell_;
  Callback<Node&, int> filler_;
  Ref<Node> emptyLabel_;
  int columns_ = 1;
  float cellLength_ = 0;
  Vec2 gap_{};
  Vec2 margin_{};

  int count_ = 0;
  bool stale_ = true;
  std::map<int, Ref<Node>> shown_;
  std::vector<Ref<Node>> spare_;
};

}  // namespace Engine
