/*
 * Draws whole numbers as centred rows of digit pictures. Both controls pass their number to one
 * helper, which switches places on or off, positions them and picks each picture by its digit. The
 * larger control also shrinks long numbers and remembers its last number and colour to skip
 * repeated work.
 */
#include "board/effects/EnemyHpUIControl.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr float kDigitPitch = 0.2f;
constexpr float kDigitY = 0.5f;

using DigitPictures = std::array<std::string, 10>;

DigitPictures DigitsIn(const std::string& folder) {
  DigitPictures pictures;
  for (size_t digit = 0; digit < pictures.size(); ++digit) pictures[digit] = folder + std::to_string(digit);
  return pictures;
}

/// Centres the leading digits of the number in the places, and answers how many those are.
int ShowDigits(std::span<const Ref<Image>> places, const DigitPictures& pictures, std::int64_t number) {
  // The floor of 0 keeps a minus sign out of the text, as each character becomes an index from 0
  // to 9 below.
  const std::string digits = std::to_string(std::max<std::int64_t>(number, 0));
  const size_t shown = std::min(digits.size(), places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    Image& place = *places[i];
    place.SetActive(i < shown);
    if (i >= shown) continue;
    // Three digits stand at -0.2, 0 and 0.2, two at -0.1 and 0.1.
    place.GetNode().SetPosition({kDigitPitch * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2), kDigitY});
    place.SetPicture(pictures[digits[i] - '0']);
  }
  return static_cast<int>(shown);
}

}  // namespace

void EnemyHpUIControl::Bind(Binder& layout) {
  layout.Field("numbers", numbers);
  layout.Field("numberRoot", numberRoot);
}

void EnemyHpUIControl::SetNumner(std::int64_t number) {
  constexpr int kFullSizeDigits = 5;
  constexpr float kShrinkPerDigit = 0.1f;
  constexpr float kLiftPerDigit = 0.05f;
  static const DigitPictures kPictures = DigitsIn("GuiSmall/Battle/");

  // The remembered number is empty until the first call and so differs even from 0, which lets a
  // first 0 be drawn.
  if (number == shownNumber_) return;
  shownNumber_ = number;
  // Nine digits give a surplus of 4: scale 0.6 and lift 0.15. Six give 1: scale 0.9 and no lift
  // yet.
  const int surplus = std::max(ShowDigits(numbers, kPictures, number) - kFullSizeDigits, 0);
  numberRoot->SetScale(1 - kShrinkPerDigit * static_cast<float>(surplus));
  numberRoot->SetPosition({0, kLiftPerDigit * static_cast<float>(std::max(surplus - 1, 0))});
}

void EnemyHpUIControl::SetColor(Color numberColor) {
  if (numberColor == shownColor_) return;
  shownColor_ = numberColor;
  for (const Ref<Image>& place : numbers) place->SetColor(numberColor);
}

void EnemyHpUIControl::SetDrawOrder(int addOrder) { numberRoot->SetOrder(numberRoot->EffectiveOrder() - addOrder); }

void HpUIControl::Bind(Binder& layout) { layout.Field("numbers", numbers); }

void HpUIControl::SetNumner(int number) {
  static const DigitPictures kPictures = DigitsIn("CommonUI/");
  ShowDigits(numbers, kPictures, number);
}

}  // namespace Vask
