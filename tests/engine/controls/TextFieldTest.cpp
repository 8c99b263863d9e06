/*
 * Drives a text field through the input queue with keys, pastes and compositions, and checks its
 * value, its callbacks and where the focus goes. Input reaches the field only while it has the
 * focus, so tests begin with OpenAndFocus, whose extra button at the top gives them somewhere else
 * to tap.
 */
#include "engine/controls/ControlTest.h"
#include "engine/controls/TextField.h"
#include "engine/device/System.h"

namespace Engine {
namespace {

class TextFieldTest : public ControlTest {
 protected:
  TextField& OpenAndFocus(const std::string& attributes) {
    Open(R"(<Input name="field" width="400" )" + attributes + R"(/><Button size="100" top="0" tap="OnTap"/>)");
    TapAt(kCentre);
    return Find<TextField>("field");
  }
};

TEST_F(TextFieldTest, EditsByWholeCharacters) {
  const TextField& field = OpenAndFocus(R"(limit="5" submit="OnText")");
  Input& input = Input::Instance();
  input.Type("a조운b");
  // Left and Backspace take out 운, Home and Backspace do nothing, Delete takes the a, and Right
  // puts the caret between 조 and b.
  for (const EditKey key :
       {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete, EditKey::Right}) {
    input.Key(key);
  }
  // Two characters are there and the limit is five, so the fourth of these is dropped.
  input.Type("趙雲子龍");
  input.Key(EditKey::Enter);
  // Enter has ended the focus, so this text goes nowhere.
  input.Type("too late");
  Tick();
  EXPECT_EQ(field.Value(), "조趙雲子b");
  EXPECT_EQ(Heard(), field.Value());
  EXPECT_FALSE(input.FocusRect());
}

TEST_F(TextFieldTest, APasteKeepsOnlyWhatCouldBeTyped) {
  System::Instance().SetClipboard("12\r\n3a\xFF\t4");
  // Line breaks and tabs vanish and the invalid byte becomes U+FFFD. With digits only, the limit
  // of 3 then cuts off the 4.
  for (const auto& [attributes, kept] : {std::pair{"", "123a\uFFFD4"}, {R"(digits="true" limit="3")", "123"}}) {
    const TextField& field = OpenAndFocus(attributes);
    Input::Instance().Paste();
    Tick();
    EXPECT_EQ(field.Value(), kept);
  }
}

TEST_F(TextFieldTest, ACompositionCountsOnceCommittedOrLeft) {
  const TextField& field = OpenAndFocus(R"(change="OnText")");
  Input& input = Input::Instance();
  input.Compose("과");
  input.Type("관");
  input.Compose("우");
  // Must not delete 관 while a composition is open; 우 is still there to be committed when the tap
  // leaves the field.
  input.Key(EditKey::Backspace);
  Tick();
  EXPECT_EQ(field.Value(), "관");

  TapAt({kCentre.x, 50});
  EXPECT_EQ(Heard(), "관 관우 tap0");
}

TEST_F(TextFieldTest, TheCaretStaysInViewAndHidingEndsTheFocus) {
  TextField& field = OpenAndFocus("");
  Input::Instance().Type("A name that is far longer than its field");
  Tick();
  const Rect caret = field.GetNode().Find("caret")->CanvasRect();
  EXPECT_TRUE(Input::Instance().FocusRect()->Contains(caret.max));
  // The field ends 200 right of the centre, so the text has scrolled to hold the caret near that
  // edge.
  EXPECT_GT(caret.min.x, kCentre.x + 100);

  field.SetActive(false);
  // Holds at once, with no tick in between.
  EXPECT_FALSE(Input::Instance().FocusRect());
}

}  // namespace
}  // namespace Engine
