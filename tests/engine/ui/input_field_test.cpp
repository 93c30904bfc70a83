/*
 * Drives text fields the way a player does, with taps, typed text and keys. Each report runs
 * frames before the test goes on, so focus, caret and layout have settled when they are read.
 * Results come from the field's text, from the positions of its parts and from the test device,
 * which holds the clipboard and tells whether the keyboard is up.
 */
#include "engine/ui/input_field.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/interface_test.hpp"
#include "engine/ui/text.hpp"

namespace kalvora {
namespace {

using testing::ElementsAre;

class InputFieldTest : public InterfaceTest {
 protected:
  void Type(std::string text) { Report(Input::TextTyped{std::move(text)}); }

  void PressKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys) Report(Input::KeyPressed{key});
  }

  static Rect Part(const InputField& field, std::string_view name) {
    return field.node().FindBelow(name)->transform().WorldRect();
  }

  // The members are made in this order: the form must be shown before the two fields are looked up
  // in it. The inactive one between them is there for Tab to skip.
  Node& form = Show(R"(
    <include src="Shared/Input" name="first" pos="0 200" hint="Name"/>
    <include src="Shared/Input" name="hidden" active="false"/>
    <include src="Shared/Input" name="second" pos="0 -200" maxLength="4"/>)");
  InputField& first = *form.Find("first")->Get<InputField>();
  InputField& second = *form.Find("second")->Get<InputField>();
};

TEST_F(InputFieldTest, TakesTheKeyboardFromATapUntilAPressElsewhere) {
  std::vector<std::string> values;
  first.onValueChanged.Subscribe(&form, [&](const std::string& text) { values.push_back(text); });
  // No field has the focus yet, so this must not show up in the values.
  Type("unheard");
  Tap(first.transform().Position());
  EXPECT_TRUE(device.typing);
  EXPECT_TRUE(first.placeholder().IsRunning());

  Type("secret");
  // End undoes Left, so Delete finds nothing behind the caret and reports no change. If End
  // failed, Delete would take the "t" and add a second value.
  PressKeys({Key::Left, Key::End, Key::Delete});
  EXPECT_FALSE(first.placeholder().IsRunning());

  Tap(Vec2{10, 10});
  Type("unheard");
  EXPECT_FALSE(device.typing);
  EXPECT_THAT(values, ElementsAre("secret"));
  // What a player types must stay out of the log.
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(InputFieldTest, EditsByCharactersAndMovesByClusters) {
  first.Focus();
  Type("жễที่x");
  // Left steps over the x. Backspace then takes just the tone mark, not the whole Thai cluster.
  PressKeys({Key::Left, Key::Backspace});
  EXPECT_EQ(first.text(), "жễทีx");
  // Left passes the Thai consonant and its vowel as one. Backspace takes the letter before them,
  // and Delete takes the whole cluster after the caret.
  PressKeys({Key::Left, Key::Backspace, Key::Delete});
  EXPECT_EQ(first.text(), "жx");
  // At the start Backspace and Left do nothing, so Right ends up just behind the first letter.
  PressKeys({Key::Home, Key::Backspace, Key::Left, Key::Right});
  Type("-");
  EXPECT_EQ(first.text(), "ж-x");
}

TEST_F(InputFieldTest, PastesOneLineWithinTheLimit) {
  second.SetText("ad");
  second.Focus();
  // The breaks and the tab are dropped and the bad byte becomes U+FFFD. With "ad" there and a
  // limit of 4, two characters fit and the z's are cut.
  device.clipboard = "\r\nб\t\xFFzzz";
  PressKeys({Key::Left, Key::Paste});
  Type("z");
  EXPECT_EQ(second.text(), "aб\uFFFDd");
}

TEST_F(InputFieldTest, AClickPlacesTheCaret) {
  first.SetText("oooo");
  // Four equal letters put the middle of the text between the second and the third.
  Tap(Part(first, "value").Center());
  Type("<color=red>");
  EXPECT_EQ(first.text(), "oo<color=red>oo");
  // One quad for each of the 15 characters shows that the tag is drawn as typed, not read as
  // markup.
  EXPECT_EQ(first.node().FindBelow("value")->Get<Text>()->mesh().size(), first.text().size());
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInView) {
  const Rect viewport = Part(first, "viewport");
  first.Focus();
  Type(std::string(80, 'w'));
  // The caret may lie up to 20 units inside the right edge.
  EXPECT_NEAR(Part(first, "caret").Center().x, viewport.Max().x - 10, 10);
  // The shorter text has to slide back, or the caret would drift away from the edge.
  PressKeys({Key::Backspace, Key::Backspace});
  EXPECT_NEAR(Part(first, "caret").Center().x, viewport.Max().x - 10, 10);
  PressKeys({Key::Home});
  EXPECT_NEAR(Part(first, "caret").Center().x, viewport.min.x + 10, 10);
}

TEST_F(InputFieldTest, TabGoesRoundTheUsableFields) {
  first.Focus();
  PressKeys({Key::Tab});
  EXPECT_EQ(InputField::Focused(), &second);
  EXPECT_TRUE(device.typing);
  PressKeys({Key::Tab});
  EXPECT_EQ(InputField::Focused(), &first);
  PressKeys({Key::Return});
  EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, AListenerMayCloseTheForm) {
  first.onValueChanged.Subscribe(&form, [this] { form.Destroy(); });
  first.Focus();
  // Pushed without running frames, so the Backspace follows it into the same frames, after the
  // listener has destroyed the form.
  Input::Push(Input::TextTyped{"a"});
  PressKeys({Key::Backspace});
  EXPECT_FALSE(device.typing);
}

}  // namespace
}  // namespace kalvora
