/*
 * Shows a list or grid of any length with a small set of nodes that are used over and over. On
 * each frame, after the scroll view has moved, Update works out which indexes are in view, Retire
 * passes the others from shown_ to spare_, and TakeCell prefers a spare to a new node. PlaceCell
 * derives a cell's box from its index alone. While stale_ is set, the next Update that runs also
 * fills the cells already shown.
 */
#include "engine/controls/RecyclingList.h"

#include <utility>

#include "engine/layout/Binder.h"

namespace Engine {

void RecyclingList::Bind(Binder& layout) {
  ScrollView::Bind(layout);
  layout.Field("cell", cell_);
  layout.Property("columns", columns_);
  layout.Property("gap", gap_);
  layout.Property("margin", margin_);
  layout.Property("cellLength", cellLength_);
  layout.Property("count", count_);
  // Update and ResizeContent divide by the pitch or by the columns, and the pitch includes
  // cellLength.
  if (cellLength_ <= 0) layout.Fail("a list needs the cellLength of its cells");
  if (columns_ < 1) layout.Fail("a list needs at least one column");
  emptyLabel_ = GetNode().Find("empty");
  ResizeContent();
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(count, 0);
  ResizeContent();
  // A shorter list may end before the present offset, so it is set again to be held to the new
  // range.
  SetOffset(Offset());
  Refresh();
}

void RecyclingList::Refill(int count) {
  SetOffset(0);
  SetCount(count);
}

void RecyclingList::Refresh() {
  // Update does nothing until the list runs, and the mark stays set until then.
  stale_ = true;
  Update();
}

void RecyclingList::ScrollTo(int index) {
  const int row = index / columns_;
  SetOffset(static_cast<float>(row) * Pitch());
  Update();
}

Node* RecyclingList::CellAt(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.Get();
}

void RecyclingList::OnFrame() {
  ScrollView::OnFrame();
  Update();
}

void RecyclingList::ResizeContent() {
  // Rounds up, and takes off the gap that no row follows. Seven items in 3 columns make 3 rows;
  // with cells of 100, a gap of 10 and margins of 20 the length is 3 * 110 - 10 + 40 = 360.
  const int rows = (count_ + columns_ - 1) / columns_;
  const float length = static_cast<float>(rows) * Pitch() - gap_[Axis()] + 2 * margin_[Axis()];
  Content().EditBox().size[Axis()] = std::max(length, 0.0f);
}

void RecyclingList::Update() {
  if (!IsRunning()) return;
  if (emptyLabel_) emptyLabel_->SetActive(count_ == 0);

  const float start = Offset() - margin_[Axis()];
  // With a pitch of 110, a margin of 20, an offset of 250, a view of 300 and 3 columns, start is
  // 230: first is 2 * 3 = 6 and end is 5 * 3 = 15, or the count if that is less.
  const int first = std::max(static_cast<int>(std::floor(start / Pitch())), 0) * columns_;
  const int end = std::min(static_cast<int>(std::ceil((start + ViewLength()) / Pitch())) * columns_, count_);
  Retire(first, end);

  // Cleared before any cell is filled, so that a mark set during the filling is not wiped out
  // afterwards.
  const bool refill = std::exchange(stale_, false);
  bool grew = false;
  // Filling a cell may hide, shorten or destroy the list.
  for (int index = first; index < std::min(end, count_) && !IsDestroyed(); ++index) {
    Node* cell = CellAt(index);
    if (cell != nullptr && !refill) continue;
    if (cell == nullptr) {
      // Entered before it is filled, so that CellAt already finds it from within the filler.
      shown_[index] = cell = &TakeCell();
      PlaceCell(*cell, index);
      grew = true;
    }
    Fill(*cell, index);
  }
  if (!grew) return;
  // The map is sorted by index, so raising each cell in turn leaves them stacked in the order of
  // their items, whichever was reused last.
  for (const auto& [index, cell] : shown_) {
    if (cell) cell->BringToFront();
  }
}

void RecyclingList::Retire(int first, int end) {
  std::erase_if(shown_, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= first && index < end) return false;
    if (cell) {
      cell->SetActive(false);
      spare_.push_back(cell);
    }
    return true;
  });
}

Node& RecyclingList::TakeCell() {
  // Null entries go first, so that the last spare can be dereferenced.
  std::erase(spare_, nullptr);
  if (spare_.empty()) return cell_.Instantiate(Content());
  Node& cell = *spare_.back();
  spare_.pop_back();
  return cell;
}

void RecyclingList::PlaceCell(Node& cell, int index) {
  const int across = 1 - Axis();
  const int row = index / columns_;
  // Columns have one gap fewer than their number, hence the gap added. A content of 310 with
  // margins and gaps of 10 gives 3 columns a pitch of 100: cells of 90 at 10, 110 and 210.
  const float pitchAcross =
      (Content().Size()[across] - 2 * margin_[across] + gap_[across]) / static_cast<float>(columns_);

  Box& box = cell.EditBox();
  box.end = {};
  box.size[Axis()] = cellLength_;
  box.size[across] = pitchAcross - gap_[across];
  box.start[Axis()] = margin_[Axis()] + static_cast<float>(row) * Pitch();
  box.start[across] = margin_[across] + static_cast<float>(index % columns_) * pitchAcross;
  cell.SetActive(true);
}

void RecyclingList::Fill(Node& cell, int index) {
  // The filler may destroy the cell, and then the cell's own component is not called.
  filler_(cell, index);
  auto* own = cell.Get<ListCell>();
  if (own != nullptr && !cell.IsDestroyed()) own->ScrollCellIndex(index);
}

}  // namespace Engine
